object GalleryForm: TGalleryForm
  Left = 40
  Top = 30
  Caption = 'ZuPackage10 gallery'
  ClientWidth = 1100
  ClientHeight = 760
  Color = clBtnFace
  Position = poScreenCenter
  object HeaderPanel: TPanel
    Left = 0
    Top = 0
    Width = 1100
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
    Height = 712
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
      Caption = 'Right aligned on yellow '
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
    Width = 868
    Height = 712
    ActivePage = ChartsPage
    Align = alClient
    object ListsPage: TTabSheet
      Caption = 'Lists'
      object FilesCaption: TLabel
        Left = 12
        Top = 8
        Caption = 'The files of a folder by kind, and a long section to scroll: click a column to sort by it'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object FilesList: TZuListView
        Left = 12
        Top = 28
        Width = 616
        Height = 410
        Anchors = [akLeft, akTop, akRight, akBottom]
        Header.Sections = <
          item
            Text = 'Name'
            Width = 300
            ColumnType = ctString
          end
          item
            Alignment = taRightJustify
            Text = 'Size (KiB)'
            Width = 100
            ColumnType = ctInteger
          end
          item
            Text = 'Modified'
            Width = 180
            ColumnType = ctDateTime
          end>
        MultiSelect = True
        Sections.Collapsing = True
        Style = lsHeadered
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
        ShadowColor = clGray
      end
      object SystemSmoothLabel: TZuSmoothLabel
        Left = 12
        Top = 62
        Caption = 'smGDISmoothing: the system''s greyscale glyphs'
        Font.Height = -19
        Font.Name = 'Arial'
        ParentFont = False
        Quality = smGDISmoothing
        ShadowColor = clGray
      end
      object Sampled2xLabel: TZuSmoothLabel
        Left = 12
        Top = 94
        Caption = 'smMMXSmoothing2x: drawn twice as large, reduced'
        Font.Height = -19
        Font.Name = 'Arial'
        ParentFont = False
        Quality = smMMXSmoothing2x
        ShadowColor = clGray
      end
      object Sampled4xLabel: TZuSmoothLabel
        Left = 12
        Top = 126
        Caption = 'smMMXSmoothing4x: four times as large, reduced'
        Font.Height = -19
        Font.Name = 'Arial'
        ParentFont = False
        Quality = smMMXSmoothing4x
        ShadowColor = clGray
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
        ShadowColor = clGray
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
        ShadowColor = clGray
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
        OnLinkClick = MarkupLinkClick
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
        OnLinkClick = MarkupLinkClick
      end
      object ShadowMarkupLabel: TZuLabel
        Left = 330
        Top = 372
        Caption = '<b>A shadow</b> under <i>marked-up</i> text'
        Font.Height = -17
        ParentFont = False
        Quality = smMMXSmoothing2x
        Shadow = True
        ShadowDistance = 3
        ShadowColor = clGray
      end
      object LinkModeLabel: TZuLabel
        Left = 330
        Top = 404
        Caption = 'A label in link mode is one link'
        LabelType = ltLink
      end
    end
    object CategoriesPage: TTabSheet
      Caption = 'Categories'
      object CategoriesGroup: TZuCategoryGroup
        Left = 0
        Top = 0
        Width = 160
        Height = 444
        CategoryHeight = 24
        CategoryOffset = 6
        CategorySpacing = 4
        BodyColor = clWhite
        PlaySound = True
        AllowAllUp = False
        OnCategoryClick = CategoryClick
        Categories = <
          item
            Tag = 1
            Visible = True
            Caption = 'Owner-drawn buttons'
            ImageIndex = -1
            Enabled = True
            Selected = True
          end
          item
            Tag = 2
            Visible = True
            Caption = 'A latching group'
            ImageIndex = -1
            Enabled = True
            Selected = False
          end
          item
            Tag = 3
            Visible = True
            Caption = 'Looks of the categories'
            ImageIndex = -1
            Enabled = True
            Selected = False
          end
          item
            Visible = True
            Caption = 'A disabled category'
            ImageIndex = -1
            Enabled = False
            Selected = False
          end>
      end
      object ButtonsPanel: TPanel
        Tag = 1
        Left = 160
        Top = 0
        Width = 480
        Height = 444
        Align = alClient
        BevelOuter = bvNone
        Caption = ''
        object OwnerDrawnCaption: TLabel
          Left = 16
          Top = 12
          Caption = 'Captions in the colour of each state; every click plays the click sound'
        end
        object PlainZuButton: TZuButton
          Left = 16
          Top = 40
          Width = 140
          Height = 30
          Caption = 'Normal, hot, down'
          PushButton = False
          ColorNormal = clBlack
          ColorHilite = clBlue
          ColorDown = clRed
          ColorNormalFocused = clNavy
          ColorHiliteFocused = clBlue
          ColorDownFocused = clRed
        end
        object LeftZuButton: TZuButton
          Left = 168
          Top = 40
          Width = 140
          Height = 30
          Alignment = taLeftJustify
          Margin = 10
          Caption = 'Left aligned'
          PushButton = False
          ColorHilite = clGreen
        end
        object DisabledZuButton: TZuButton
          Left = 320
          Top = 40
          Width = 140
          Height = 30
          Caption = 'Disabled'
          Enabled = False
          ColorDisabled = clGray
        end
        object FocusZuButton: TZuButton
          Left = 16
          Top = 84
          Width = 140
          Height = 30
          Caption = 'Wide focus insets'
          PushButton = False
          FocusLeft = 5
          FocusTop = 5
          FocusRight = 5
          FocusBottom = 5
        end
        object QuietZuButton: TZuButton
          Left = 168
          Top = 84
          Width = 140
          Height = 30
          Caption = 'No sound'
          PushButton = False
          PlaySound = False
        end
      end
      object PushPanel: TPanel
        Tag = 2
        Left = 160
        Top = 0
        Width = 480
        Height = 444
        Align = alClient
        BevelOuter = bvNone
        Caption = ''
        Visible = False
        object PushCaption: TLabel
          Left = 16
          Top = 12
          Caption = 'Pushing one button of the group releases the other'
        end
        object FirstPushButton: TZuButton
          Left = 16
          Top = 40
          Width = 100
          Height = 30
          Caption = 'First'
          GroupIndex = 1
          ColorDown = clMaroon
        end
        object SecondPushButton: TZuButton
          Left = 124
          Top = 40
          Width = 100
          Height = 30
          Caption = 'Second'
          GroupIndex = 1
          ColorDown = clMaroon
        end
        object ThirdPushButton: TZuButton
          Left = 232
          Top = 40
          Width = 100
          Height = 30
          Caption = 'Third'
          GroupIndex = 1
          ColorDown = clMaroon
        end
      end
      object LooksPanel: TPanel
        Tag = 3
        Left = 160
        Top = 0
        Width = 480
        Height = 444
        Align = alClient
        BevelOuter = bvNone
        Caption = ''
        Visible = False
        object LooksCaption: TLabel
          Left = 16
          Top = 12
          Caption = 'Several may be selected: raised when selected, a round edge'
        end
        object LooksGroup: TZuCategoryGroup
          Left = 16
          Top = 36
          Width = 200
          Height = 200
          Align = alNone
          CategoryHeight = 28
          CategoryOffset = 8
          CategorySpacing = 6
          BodyColor = clWhite
          SingleSelected = False
          SelectionParams.EdgeWidth = 12
          States.Selected.Raised = True
          States.Selected.BodyColor = clSkyBlue
          States.Selected.BorderColor = clNavy
          States.Highlited.BodyColor = clCream
          Categories = <
            item
              Visible = True
              Caption = 'Selected'
              ImageIndex = -1
              Enabled = True
              Selected = True
            end
            item
              Visible = True
              Caption = 'Also selected'
              ImageIndex = -1
              Enabled = True
              Selected = True
            end
            item
              Visible = True
              Caption = 'Not selected, with a caption too long for its category'
              ImageIndex = -1
              Enabled = True
              Selected = False
            end>
        end
      end
    end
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
          'Meters and graphs show this machine''s processor load: a meter the core its Tag na' +
          'mes (0 for the whole processor), a graph series what its ValueName names (Total o' +
          'r CPU 1, CPU 2...). Pies show its memory use by the kinds their captions name.'
        WordWrap = True
      end
      object MemoryCaption: TLabel
        Left = 644
        Top = 8
        Caption = 'Memory use, smoothed 4x'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object MemoryPie: TZuPie
        Left = 644
        Top = 28
        Width = 210
        Height = 300
        PieZAngle = 35
        PieHeight = 18
        ShowLegend = True
        Quality = smMMXSmoothing4x
        PieStartAngle = -90
        PieText.TextFrame = True
        PieLegendPosition = lpBottom
        OnSectorMouseEnter = PieSectorEnter
        OnSectorMouseLeave = PieSectorLeave
        Values = <
          item
            Color = $003050D0
            ShowLegend = True
            Caption = 'Applications'
          end
          item
            Color = $00D09040
            ShowLegend = True
            Caption = 'Page cache'
          end
          item
            Color = $0040C0E0
            ShowLegend = True
            Caption = 'Buffers'
          end
          item
            Color = $00C060A0
            ShowLegend = True
            Caption = 'Shared'
          end
          item
            Color = $0060C060
            ShowLegend = True
            Caption = 'Free'
          end>
        Color = clWhite
        ParentColor = False
      end
      object PiesCaption: TLabel
        Left = 12
        Top = 440
        Caption = 'Memory use: percent, values, captions and no text; legends left, top, right, bottom'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object PercentPie: TZuPie
        Left = 12
        Top = 460
        Width = 200
        Height = 200
        PieLineWidth = 0
        ShowLegend = True
        PieText.TextType = ctPercent
        OnSectorMouseEnter = PieSectorEnter
        OnSectorMouseLeave = PieSectorLeave
        Values = <
          item
            Color = $003050D0
            ShowLegend = True
            Caption = 'Applications'
          end
          item
            Color = $00D09040
            ShowLegend = True
            Caption = 'Page cache'
          end
          item
            Color = $0040C0E0
            ShowLegend = True
            Caption = 'Buffers'
          end
          item
            Color = $00C060A0
            ShowLegend = True
            Caption = 'Shared'
          end
          item
            Color = $0060C060
            ShowLegend = True
            Caption = 'Free'
          end>
        Color = clWhite
        ParentColor = False
      end
      object ValuePie: TZuPie
        Left = 224
        Top = 460
        Width = 200
        Height = 200
        PieZAngle = 60
        ShowLegend = True
        PieText.TextType = ctValue
        PieText.TextFrame = True
        PieLegendPosition = lpTop
        OnSectorMouseEnter = PieSectorEnter
        OnSectorMouseLeave = PieSectorLeave
        Values = <
          item
            Color = $003050D0
            ShowLegend = True
            Caption = 'Applications'
          end
          item
            Color = $00D09040
            ShowLegend = True
            Caption = 'Page cache'
          end
          item
            Color = $0040C0E0
            ShowLegend = True
            Caption = 'Buffers'
          end
          item
            Color = $00C060A0
            ShowLegend = True
            Caption = 'Shared'
          end
          item
            Color = $0060C060
            ShowLegend = True
            Caption = 'Free'
          end>
        Color = clWhite
        ParentColor = False
      end
      object CaptionPie: TZuPie
        Left = 436
        Top = 460
        Width = 200
        Height = 200
        PieZAngle = 45
        PieHeight = 14
        ShowLegend = True
        PieEdgeColor = DarkerThanSurface
        PieLegendPosition = lpRight
        OnSectorMouseEnter = PieSectorEnter
        OnSectorMouseLeave = PieSectorLeave
        Values = <
          item
            Color = $003050D0
            ShowLegend = True
            Caption = 'Applications'
          end
          item
            Color = $00D09040
            ShowLegend = True
            Caption = 'Page cache'
          end
          item
            Color = $0040C0E0
            ShowLegend = True
            Caption = 'Buffers'
          end
          item
            Color = $00C060A0
            ShowLegend = True
            Caption = 'Shared'
          end
          item
            Color = $0060C060
            ShowLegend = True
            Caption = 'Free'
          end>
        Color = clWhite
        ParentColor = False
      end
      object PlainPie: TZuPie
        Left = 648
        Top = 460
        Width = 200
        Height = 200
        PieZAngle = 25
        PieHeight = 16
        PieShadow.Distance = 6
        ShowLegend = True
        PieText.TextType = ctNone
        PieLegendPosition = lpBottom
        OnSectorMouseEnter = PieSectorEnter
        OnSectorMouseLeave = PieSectorLeave
        Values = <
          item
            Color = $003050D0
            ShowLegend = True
            Caption = 'Applications'
          end
          item
            Color = $00D09040
            ShowLegend = True
            Caption = 'Page cache'
          end
          item
            Color = $0040C0E0
            ShowLegend = True
            Caption = 'Buffers'
          end
          item
            Color = $00C060A0
            ShowLegend = True
            Caption = 'Shared'
          end
          item
            Color = $0060C060
            ShowLegend = True
            Caption = 'Free'
          end>
        Color = clWhite
        ParentColor = False
      end
      object PieHoverLabel: TLabel
        Left = 12
        Top = 664
        Caption = 'Point at a slice to name it'
      end
    end
    object ImagesPage: TTabSheet
      Caption = 'Images'
      object IconsCaption: TLabel
        Left = 12
        Top = 8
        Caption = 'Icons the gallery draws, in a PNG image list: drawn through the list, disabled, and from its handle'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object IconShowcase: TIconShowcase
        Left = 12
        Top = 30
        Width = 400
        Height = 110
        Images = IconList
      end
      object FadedCaption: TLabel
        Left = 12
        Top = 160
        Caption = 'The same collection in a second list with EnabledImages False: faded on every path'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object FadedShowcase: TIconShowcase
        Left = 12
        Top = 182
        Width = 400
        Height = 110
        Images = FadedList
      end
      object PngButtonsCaption: TLabel
        Left = 12
        Top = 334
        Caption = 'PNG speed buttons: plain, flat, a latching group, disabled'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object PieButton: TZuPngSpeedButton
        Tag = 0
        Left = 12
        Top = 356
        Width = 40
        Height = 36
      end
      object MeterButton: TZuPngSpeedButton
        Tag = 1
        Left = 56
        Top = 356
        Width = 40
        Height = 36
        Flat = True
      end
      object GraphButton: TZuPngSpeedButton
        Tag = 2
        Left = 112
        Top = 356
        Width = 40
        Height = 36
        GroupIndex = 1
        Down = True
      end
      object LabelButton: TZuPngSpeedButton
        Tag = 3
        Left = 152
        Top = 356
        Width = 40
        Height = 36
        GroupIndex = 1
      end
      object PanelButton: TZuPngSpeedButton
        Tag = 5
        Left = 192
        Top = 356
        Width = 40
        Height = 36
        GroupIndex = 1
      end
      object DisabledPngButton: TZuPngSpeedButton
        Tag = 4
        Left = 248
        Top = 356
        Width = 40
        Height = 36
        Enabled = False
      end
      object ImagesNote: TLabel
        Left = 12
        Top = 404
        Width = 600
        Height = 40
        AutoSize = False
        Caption = 
          'Each icon is painted four times as large and reduced, its coverage becoming its alpha; ' +
          'a button takes the icon its Tag names. Disabled icons show half their alpha.'
        WordWrap = True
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
  object Icons: TZuPngImageCollection
    Items = <
      item
        Name = 'pie'
      end
      item
        Name = 'meter'
      end
      item
        Name = 'graph'
      end
      item
        Name = 'label'
      end
      item
        Name = 'button'
      end
      item
        Name = 'panel'
      end>
  end
  object IconList: TZuPngImageList
    Height = 24
    Width = 24
    PngImageCollection = Icons
  end
  object FadedList: TZuPngImageList
    Height = 24
    Width = 24
    EnabledImages = False
    PngImageCollection = Icons
  end
  object PlainStyle: TZuCustomComponentStyle
    Panels.Animation.Enabled = True
  end
  object VendorStyle: TZuQuorvaneComponentStyle
  end
  object XpStyle: TZuXPComponentStyle
  end
end
