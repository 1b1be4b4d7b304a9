object GalleryForm: TGalleryForm
  Left = 40
  Top = 30
  Caption = 'ZuPackage10 gallery'
  ClientWidth = 880
  ClientHeight = 520
  Color = clBtnFace
  Position = poScreenCenter
  object HeaderPanel: TPanel
    Left = 0
    Top = 0
    Width = 880
    Height = 48
    Align = alTop
    BevelOuter = bvNone
    Caption = ''
    Color = clNavy
    object TitleLabel: TLabel
      Left = 12
      Top = 4
      Caption = 'ZuPackage10 gallery'
      Font.Color = clWhite
      Font.Height = -19
      Font.Name = 'Tahoma'
      Font.Style = [fsBold]
      ParentFont = False
      Transparent = True
    end
    object LoadLabel: TLabel
      Left = 12
      Top = 28
      Caption = 'Processor load'
      Font.Color = clSkyBlue
      ParentFont = False
      Transparent = True
    end
  end
  object ControlsPanel: TPanel
    Left = 0
    Top = 48
    Width = 232
    Height = 472
    Align = alLeft
    BevelOuter = bvNone
    Caption = ''
    object LabelsCaption: TLabel
      Left = 12
      Top = 10
      Caption = 'Labels'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object PlainLabel: TLabel
      Left = 12
      Top = 30
      Caption = 'A plain label with an &accelerator'
    end
    object ColouredLabel: TLabel
      Left = 12
      Top = 48
      Caption = 'Bold, coloured, larger'
      Font.Color = clMaroon
      Font.Height = -15
      Font.Style = [fsBold]
      ParentFont = False
    end
    object DisabledLabel: TLabel
      Left = 12
      Top = 70
      Caption = 'A disabled label is embossed'
      Enabled = False
    end
    object WrappedLabel: TLabel
      Left = 12
      Top = 88
      Width = 208
      Height = 28
      AutoSize = False
      Caption = 'Word wrap keeps a long caption inside the width of its label.'
      WordWrap = True
    end
    object RightLabel: TLabel
      Left = 12
      Top = 120
      Width = 208
      Height = 16
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Right aligned on yellow'
      Color = clYellow
    end
    object ButtonsCaption: TLabel
      Left = 12
      Top = 148
      Caption = 'Buttons'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object ClickButton: TButton
      Left = 12
      Top = 168
      Width = 100
      Height = 25
      Caption = '&Click me'
      Default = True
      OnClick = ClickButtonClick
    end
    object DisabledButton: TButton
      Left = 120
      Top = 168
      Width = 100
      Height = 25
      Caption = 'Disabled'
      Enabled = False
    end
    object ClickLabel: TLabel
      Left = 12
      Top = 200
      Caption = 'Not clicked yet'
    end
    object SpeedCaption: TLabel
      Left = 12
      Top = 224
      Caption = 'Speed buttons: sample every'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object FastButton: TSpeedButton
      Tag = 250
      Left = 12
      Top = 244
      Width = 64
      Height = 24
      GroupIndex = 1
      Caption = '250 ms'
      OnClick = IntervalButtonClick
    end
    object NormalButton: TSpeedButton
      Tag = 500
      Left = 76
      Top = 244
      Width = 64
      Height = 24
      GroupIndex = 1
      Down = True
      Caption = '500 ms'
      OnClick = IntervalButtonClick
    end
    object SlowButton: TSpeedButton
      Tag = 1000
      Left = 140
      Top = 244
      Width = 64
      Height = 24
      GroupIndex = 1
      Caption = '1 s'
      OnClick = IntervalButtonClick
    end
    object ShadowButton: TSpeedButton
      Left = 12
      Top = 274
      Width = 192
      Height = 24
      AllowAllUp = True
      GroupIndex = 2
      Caption = 'Shadows on the smooth labels'
      Flat = True
      OnClick = ShadowButtonClick
    end
    object PanelsCaption: TLabel
      Left = 12
      Top = 310
      Caption = 'Panels'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object RaisedPanel: TPanel
      Left = 12
      Top = 330
      Width = 100
      Height = 48
      Caption = 'Raised'
    end
    object LoweredPanel: TPanel
      Left = 120
      Top = 330
      Width = 100
      Height = 48
      BevelOuter = bvLowered
      Caption = 'Lowered'
    end
    object FramePanel: TPanel
      Left = 12
      Top = 386
      Width = 208
      Height = 84
      BevelInner = bvLowered
      BevelWidth = 2
      BorderWidth = 4
      Caption = ''
      Color = clTeal
      object InnerPanel: TPanel
        Left = 8
        Top = 8
        Width = 192
        Height = 68
        Align = alClient
        Alignment = taLeftJustify
        BevelOuter = bvNone
        Caption = '  Two bevels, a border, a child'
        Color = clInfoBk
      end
    end
  end
  object Pages: TPageControl
    Left = 232
    Top = 48
    Width = 648
    Height = 472
    ActivePage = ChartsPage
    Align = alClient
    object ChartsPage: TTabSheet
      Caption = 'Charts'
      object MetersCaption: TLabel
        Left = 12
        Top = 8
        Caption = 'Level meters, one preset each'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object MeterTotal: TZuSimpleGrid
        Left = 12
        Top = 28
        Width = 60
        Height = 130
        Style = DS_Classic
      end
      object MeterCpu1: TZuSimpleGrid
        Tag = 1
        Left = 84
        Top = 28
        Width = 60
        Height = 130
        Style = DS_Olive
      end
      object MeterCpu2: TZuSimpleGrid
        Tag = 2
        Left = 156
        Top = 28
        Width = 60
        Height = 130
        Style = DS_Acid
      end
      object MeterCpu3: TZuSimpleGrid
        Tag = 3
        Left = 228
        Top = 28
        Width = 60
        Height = 130
        Style = DS_XPStyle
      end
      object MeterTotalLabel: TLabel
        Left = 12
        Top = 162
        Width = 60
        Height = 16
        Alignment = taCenter
        AutoSize = False
        Caption = 'Total'
      end
      object MeterCpu1Label: TLabel
        Left = 84
        Top = 162
        Width = 60
        Height = 16
        Alignment = taCenter
        AutoSize = False
        Caption = 'CPU 1'
      end
      object MeterCpu2Label: TLabel
        Left = 156
        Top = 162
        Width = 60
        Height = 16
        Alignment = taCenter
        AutoSize = False
        Caption = 'CPU 2'
      end
      object MeterCpu3Label: TLabel
        Left = 228
        Top = 162
        Width = 60
        Height = 16
        Alignment = taCenter
        AutoSize = False
        Caption = 'CPU 3'
      end
      object LinesCaption: TLabel
        Left = 304
        Top = 8
        Caption = 'Lines: total (wide) and CPU 1'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object LineGraph: TZuGrid
        Left = 304
        Top = 28
        Width = 324
        Height = 150
        MoveDelta = 3
        BackGroundColor = clBlack
        GridLinesColor = clGreen
        GridHeight = 15
        GridWidth = 15
        TopBevelHeight = 5
        BottomBevelHeight = 5
        GridThickness = 1
        Graphs = <
          item
            ValueName = 'Total'
            DynamicValue = 0
            LineThickness = 2
            BarThickness = 4
            BarShowLine = False
          end
          item
            ValueName = 'CPU 1'
            DynamicValue = 0
            BottomShowLineColor = clGreen
            TopShowLineColor = clYellow
            LineThickness = 1
            BarThickness = 4
            BarShowLine = False
          end>
        MarkerLines = <>
      end
      object BarsCaption: TLabel
        Left = 12
        Top = 196
        Caption = 'Bars: total, one every third sample'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object BarGraph: TZuGrid
        Left = 12
        Top = 216
        Width = 300
        Height = 160
        MoveDelta = 2
        BackGroundColor = clNavy
        GridLinesColor = clTeal
        GridHeight = 20
        GridWidth = 20
        TopBevelHeight = 8
        BottomBevelHeight = 8
        GridThickness = 1
        Graphs = <
          item
            ValueName = 'Total'
            DynamicValue = 0
            BottomShowLineColor = clAqua
            TopShowLineColor = clFuchsia
            LineThickness = 1
            BarThickness = 3
            BarShowLine = True
          end>
        MarkerLines = <>
      end
      object MarkersCaption: TLabel
        Left = 328
        Top = 196
        Caption = 'Marker lines at 25, 50, 75 %: CPU 2'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object MarkerGraph: TZuGrid
        Left = 328
        Top = 216
        Width = 300
        Height = 160
        MoveDelta = 3
        BackGroundColor = clWhite
        GridLinesColor = clSilver
        GridHeight = 16
        GridWidth = 16
        TopBevelHeight = 6
        BottomBevelHeight = 6
        GridThickness = 1
        Graphs = <
          item
            ValueName = 'CPU 2'
            DynamicValue = 0
            BottomShowLineColor = clGreen
            TopShowLineColor = clRed
            LineThickness = 2
            BarThickness = 4
            BarShowLine = False
          end>
        MarkerLines = <
          item
            Color = clOlive
            Thickness = 1
            Position = 25
            Style = psDot
          end
          item
            Color = clBlue
            Thickness = 1
            Position = 50
            Style = psDash
          end
          item
            Color = clRed
            Thickness = 2
            Position = 75
            Style = psSolid
          end>
        Scale.Font.Color = clBlack
        Scale.Style = TS_Numeric
        Scale.TopLabel = 'busy'
        Scale.MiddleLabel = 'half'
        Scale.BottomLabel = 'idle'
        Scale.MiddleLabelEnabled = True
      end
      object SourcesLabel: TLabel
        Left = 12
        Top = 392
        Width = 616
        Height = 40
        AutoSize = False
        Caption = 
          'Every display shows this machine''s processor load. A meter shows the core its Ta' +
          'g names (0 for the whole processor); a graph series shows what its ValueName name' +
          's (Total or CPU 1, CPU 2...).'
        WordWrap = True
      end
    end
    object PanelsPage: TTabSheet
      Caption = 'Panels'
      object PanelGroupsCaption: TLabel
        Left = 8
        Top = 8
        Caption = 'A group of panels in each look: click a header to collapse or expand it'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object PlainLookLabel: TLabel
        Left = 8
        Top = 30
        Caption = 'Plain'
      end
      object PlainGroup: TZuGroup
        Left = 8
        Top = 48
        Width = 150
        Height = 360
        CustomStyle = PlainStyle
        Align = alNone
        object PlainTasks: TZuGroupPanel
          Left = 10
          Top = 10
          Width = 130
          Height = 90
          Caption = 'File tasks'
          OnItemClick = PanelItemClick
          PanelIndex = 0
          object PlainTasksItem1: TZuPanelItem
            Left = 11
            Top = 34
            Caption = 'Make a new folder'
          end
          object PlainTasksItem2: TZuPanelItem
            Left = 11
            Top = 57
            Caption = 'Publish this folder'
          end
          object PlainTasksItem3: TZuPanelItem
            Left = 11
            Top = 80
            Caption = 'Share this folder'
          end
        end
        object PlainPlaces: TZuGroupPanel
          Left = 10
          Top = 110
          Width = 130
          Height = 90
          Caption = 'Other places'
          OnItemClick = PanelItemClick
          PanelIndex = 1
          object PlainPlacesItem1: TZuPanelItem
            Left = 11
            Top = 34
            Caption = 'My documents'
          end
          object PlainPlacesItem2: TZuPanelItem
            Left = 11
            Top = 57
            Caption = 'Shared documents'
          end
          object PlainPlacesItem3: TZuPanelItem
            Left = 11
            Top = 80
            Caption = 'Network places'
          end
        end
        object PlainDetails: TZuGroupPanel
          Left = 10
          Top = 210
          Width = 130
          Height = 90
          Caption = 'Details'
          State = psMinimized
          OnItemClick = PanelItemClick
          PanelIndex = 2
          object PlainDetailsItem1: TZuPanelItem
            Left = 11
            Top = 34
            Caption = 'Gallery.dfm'
          end
          object PlainDetailsItem2: TZuPanelItem
            Left = 11
            Top = 57
            Caption = 'A text form file'
          end
        end
      end
      object VendorLookLabel: TLabel
        Left = 166
        Top = 30
        Caption = 'Vendor look'
      end
      object VendorGroup: TZuGroup
        Left = 166
        Top = 48
        Width = 150
        Height = 360
        CustomStyle = VendorStyle
        Align = alNone
        object VendorTasks: TZuGroupPanel
          Left = 10
          Top = 10
          Width = 130
          Height = 90
          Caption = 'File tasks'
          OnItemClick = PanelItemClick
          PanelIndex = 0
          object VendorTasksItem1: TZuPanelItem
            Left = 11
            Top = 34
            Caption = 'Make a new folder'
          end
          object VendorTasksItem2: TZuPanelItem
            Left = 11
            Top = 57
            Caption = 'Publish this folder'
          end
          object VendorTasksItem3: TZuPanelItem
            Left = 11
            Top = 80
            Caption = 'Share this folder'
          end
        end
        object VendorPlaces: TZuGroupPanel
          Left = 10
          Top = 110
          Width = 130
          Height = 90
          Caption = 'Other places'
          OnItemClick = PanelItemClick
          PanelIndex = 1
          object VendorPlacesItem1: TZuPanelItem
            Left = 11
            Top = 34
            Caption = 'My documents'
          end
          object VendorPlacesItem2: TZuPanelItem
            Left = 11
            Top = 57
            Caption = 'Shared documents'
          end
          object VendorPlacesItem3: TZuPanelItem
            Left = 11
            Top = 80
            Caption = 'Network places'
          end
        end
        object VendorDetails: TZuGroupPanel
          Left = 10
          Top = 210
          Width = 130
          Height = 90
          Caption = 'Details'
          State = psMinimized
          OnItemClick = PanelItemClick
          PanelIndex = 2
          object VendorDetailsItem1: TZuPanelItem
            Left = 11
            Top = 34
            Caption = 'Gallery.dfm'
          end
          object VendorDetailsItem2: TZuPanelItem
            Left = 11
            Top = 57
            Caption = 'A text form file'
          end
        end
      end
      object XpLookLabel: TLabel
        Left = 324
        Top = 30
        Caption = 'XP'
      end
      object XpGroup: TZuGroup
        Left = 324
        Top = 48
        Width = 150
        Height = 360
        CustomStyle = XpStyle
        Align = alNone
        object XpTasks: TZuGroupPanel
          Left = 10
          Top = 10
          Width = 130
          Height = 90
          Caption = 'File tasks'
          OnItemClick = PanelItemClick
          PanelIndex = 0
          object XpTasksItem1: TZuPanelItem
            Left = 11
            Top = 34
            Caption = 'Make a new folder'
          end
          object XpTasksItem2: TZuPanelItem
            Left = 11
            Top = 57
            Caption = 'Publish this folder'
          end
          object XpTasksItem3: TZuPanelItem
            Left = 11
            Top = 80
            Caption = 'Share this folder'
          end
        end
        object XpPlaces: TZuGroupPanel
          Left = 10
          Top = 110
          Width = 130
          Height = 90
          Caption = 'Other places'
          OnItemClick = PanelItemClick
          PanelIndex = 1
          object XpPlacesItem1: TZuPanelItem
            Left = 11
            Top = 34
            Caption = 'My documents'
          end
          object XpPlacesItem2: TZuPanelItem
            Left = 11
            Top = 57
            Caption = 'Shared documents'
          end
          object XpPlacesItem3: TZuPanelItem
            Left = 11
            Top = 80
            Caption = 'Network places'
          end
        end
        object XpDetails: TZuGroupPanel
          Left = 10
          Top = 210
          Width = 130
          Height = 90
          Caption = 'Details'
          State = psMinimized
          OnItemClick = PanelItemClick
          PanelIndex = 2
          object XpDetailsItem1: TZuPanelItem
            Left = 11
            Top = 34
            Caption = 'Gallery.dfm'
          end
          object XpDetailsItem2: TZuPanelItem
            Left = 11
            Top = 57
            Caption = 'A text form file'
          end
        end
      end
      object ThemedLookLabel: TLabel
        Left = 482
        Top = 30
        Caption = 'XP themed'
      end
      object ThemedGroup: TZuGroup
        Left = 482
        Top = 48
        Width = 150
        Height = 360
        Align = alNone
        object ThemedTasks: TZuGroupPanel
          Left = 10
          Top = 10
          Width = 130
          Height = 90
          Caption = 'File tasks'
          OnItemClick = PanelItemClick
          PanelIndex = 0
          object ThemedTasksItem1: TZuPanelItem
            Left = 11
            Top = 34
            Caption = 'Make a new folder'
          end
          object ThemedTasksItem2: TZuPanelItem
            Left = 11
            Top = 57
            Caption = 'Publish this folder'
          end
          object ThemedTasksItem3: TZuPanelItem
            Left = 11
            Top = 80
            Caption = 'Share this folder'
          end
        end
        object ThemedPlaces: TZuGroupPanel
          Left = 10
          Top = 110
          Width = 130
          Height = 90
          Caption = 'Other places'
          OnItemClick = PanelItemClick
          PanelIndex = 1
          object ThemedPlacesItem1: TZuPanelItem
            Left = 11
            Top = 34
            Caption = 'My documents'
          end
          object ThemedPlacesItem2: TZuPanelItem
            Left = 11
            Top = 57
            Caption = 'Shared documents'
          end
          object ThemedPlacesItem3: TZuPanelItem
            Left = 11
            Top = 80
            Caption = 'Network places'
          end
        end
        object ThemedDetails: TZuGroupPanel
          Left = 10
          Top = 210
          Width = 130
          Height = 90
          Caption = 'Details'
          State = psMinimized
          OnItemClick = PanelItemClick
          PanelIndex = 2
          object ThemedDetailsItem1: TZuPanelItem
            Left = 11
            Top = 34
            Caption = 'Gallery.dfm'
          end
          object ThemedDetailsItem2: TZuPanelItem
            Left = 11
            Top = 57
            Caption = 'A text form file'
          end
        end
      end
      object PanelClickLabel: TLabel
        Left = 8
        Top = 416
        Caption = 'The items are links: click one'
      end
    end
    object TextPage: TTabSheet
      Caption = 'Text'
      object QualityCaption: TLabel
        Left = 12
        Top = 8
        Caption = 'Smooth labels, one per quality'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object PlainSmoothLabel: TZuSmoothLabel
        Left = 12
        Top = 30
        Caption = 'smNoSmoothing: the font''s own aliased glyphs'
        Font.Height = -19
        Font.Name = 'Arial'
        ParentFont = False
      end
      object SystemSmoothLabel: TZuSmoothLabel
        Left = 12
        Top = 62
        Caption = 'smGDISmoothing: the system''s greyscale glyphs'
        Font.Height = -19
        Font.Name = 'Arial'
        ParentFont = False
        Quality = smGDISmoothing
      end
      object Sampled2xLabel: TZuSmoothLabel
        Left = 12
        Top = 94
        Caption = 'smMMXSmoothing2x: drawn twice as large, reduced'
        Font.Height = -19
        Font.Name = 'Arial'
        ParentFont = False
        Quality = smMMXSmoothing2x
      end
      object Sampled4xLabel: TZuSmoothLabel
        Left = 12
        Top = 126
        Caption = 'smMMXSmoothing4x: four times as large, reduced'
        Font.Height = -19
        Font.Name = 'Arial'
        ParentFont = False
        Quality = smMMXSmoothing4x
      end
      object ShadowCaption: TLabel
        Left = 12
        Top = 170
        Caption = 'Shadows and the disabled look'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object ShadowSmoothLabel: TZuSmoothLabel
        Left = 12
        Top = 192
        Caption = 'A shadow at 45 degrees, 4 pixels away'
        Font.Color = clNavy
        Font.Height = -24
        Font.Name = 'Times New Roman'
        Font.Style = [fsBold]
        ParentFont = False
        Quality = smMMXSmoothing4x
        Shadow = True
        ShadowAngle = 45
        ShadowDistance = 4
        ShadowColor = clGray
      end
      object DisabledSmoothLabel: TZuSmoothLabel
        Left = 12
        Top = 236
        Caption = 'A disabled smooth label'
        Enabled = False
        Font.Height = -19
        Font.Name = 'Arial'
        ParentFont = False
        Quality = smMMXSmoothing2x
      end
      object WrappedSmoothLabel: TZuSmoothLabel
        Left = 12
        Top = 270
        Width = 300
        Height = 60
        AutoSize = False
        Caption = 
          'A smooth label wraps words too, and centres them when asked to, in any quality.'
        Alignment = taCenter
        Color = clInfoBk
        Font.Height = -15
        ParentFont = False
        Quality = smGDISmoothing
        WordWrap = True
      end
      object MarkupCaption: TLabel
        Left = 330
        Top = 250
        Caption = 'Markup labels: styles, colours, links'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object MarkupLabel: TZuLabel
        Left = 330
        Top = 272
        Caption = 
          '<b>Bold</b>, <i>italic</i>, <u>underlined</u> and <font color="c' +
          'lRed">red</font> text<br>with a <a href="gallery:charts">link to the' +
          ' charts</a> that lights up'
      end
      object WrappedMarkupLabel: TZuLabel
        Left = 330
        Top = 312
        Width = 290
        Height = 48
        AutoSize = False
        Caption = 
          'A <b>wrapped</b> caption keeps its <font color="clGreen">colour' +
          ' runs</font> and <a href="gallery:text">links</a> across lines, d' +
          'rawn four times as large and reduced.'
        Quality = smMMXSmoothing4x
        WordWrap = True
      end
      object ShadowMarkupLabel: TZuLabel
        Left = 330
        Top = 372
        Caption = '<b>A shadow</b> under <i>marked-up</i> text'
        Font.Height = -19
        ParentFont = False
        Quality = smMMXSmoothing2x
        Shadow = True
      end
      object LinkModeLabel: TZuLabel
        Left = 330
        Top = 404
        Caption = 'A label in link mode is one link'
        LabelType = ltLink
      end
    end
    object RuntimePage: TTabSheet
      Caption = 'Runtime'
      object Showcase: TRuntimeShowcase
        Left = 0
        Top = 0
        Width = 640
        Height = 400
      end
    end
  end
  object PlainStyle: TZuCustomComponentStyle
    Panels.Animation.Enabled = True
  end
  object VendorStyle: TZuQuorvaneComponentStyle
  end
  object XpStyle: TZuXPComponentStyle
  end
end
