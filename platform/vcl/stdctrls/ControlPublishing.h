/*
 * Turns a list of TControlProperty values into published table entries, so that a control class
 * names an inherited property instead of spelling out its getter, setter and default.
 * PublishControlProperties walks the list and registers what a TControl offers; a value it has no
 * case for goes on to PublishWindowed, which knows the properties that need a TWinControl. Both
 * write through the same publisher and then reach into the table's last entry to attach a stored
 * condition. The work is done at run time, while the table is being built, so a property that does
 * not fit the class shows up as an EPropertyError and not as a compile error.
 */
#pragma once
// Publishing the properties and events a control class inherits from TControl and TWinControl:
// each class names the ones it shows, in its declaration order, between its own.
//
//   ZU_PUBLISHED_BEGIN(TLabel)
//     PublishControlProperties(p, table, {TControlProperty::Align});
//     ZU_PROPERTY(Enum, Alignment).Default(taLeftJustify);
//     ...

#include <initializer_list>
#include <type_traits>

#include "platform/classes/TypInfo.h"
#include "platform/vcl/controls/Actions.h"
#include "platform/vcl/controls/WinControl.h"

namespace vcl {

// A new value needs a case in PublishControlProperties, or in PublishWindowed if only a
// TWinControl has the property. A value with a case in neither compiles, but throws as soon as a
// class lists it.
enum class TControlProperty {
  Action,
  Align,
  Anchors,
  BiDiMode,
  Caption,
  Color,
  Constraints,
  Ctl3D,
  DockSite,
  DragCursor,
  DragKind,
  DragMode,
  Enabled,
  Font,
  ParentBackground,
  ParentBiDiMode,
  ParentColor,
  ParentCtl3D,
  ParentFont,
  ParentShowHint,
  ShowHint,
  TabOrder,
  UseDockManager,
  Visible,
  OnCanResize,
  OnClick,
  OnConstrainedResize,
  OnContextPopup,
  OnDblClick,
  OnDragDrop,
  OnDragOver,
  OnEndDock,
  OnEndDrag,
  OnEnter,
  OnExit,
  OnKeyDown,
  OnKeyPress,
  OnKeyUp,
  OnMouseDown,
  OnMouseEnter,
  OnMouseLeave,
  OnMouseMove,
  OnMouseUp,
  OnMouseWheel,
  OnMouseWheelDown,
  OnMouseWheelUp,
  OnResize,
  OnStartDock,
  OnStartDrag,
};

namespace detail {

// The stored conditions of the framework: a value taken from the parent is not written.
inline bool ColorStored(TObject* o) { return !static_cast<TControl*>(o)->GetParentColor(); }
// These functions take a plain TObject and cast it without a check, so each may be attached only
// to an entry of a class derived from the type it casts to.
inline bool FontStored(TObject* o) { return !static_cast<TControl*>(o)->GetParentFont(); }
inline bool ShowHintStored(TObject* o) { return !static_cast<TControl*>(o)->GetParentShowHint(); }
inline bool BiDiModeStored(TObject* o) { return !static_cast<TControl*>(o)->GetParentBiDiMode(); }
// The cast goes to TWinControl here, not TControl. That holds because the function is attached
// only inside the branch of PublishWindowed that is compiled for windowed classes.
inline bool Ctl3DStored(TObject* o) {
  return !static_cast<TWinControl*>(o)->GetParentCtl3D();
}

// Second stage of the lookup, reached from the default case of PublishControlProperties. It
// returns straight from each case it handles, so arriving at the end of the function means the
// property was not published.
template <class T>
void PublishWindowed(TPublisher<T>& p, TPublishedTable& table, TControlProperty prop) {
  // The test must be a constexpr one: for a class such as TLabel the whole switch is discarded and
  // never instantiated, so T need not have GetCtl3D, FOnKeyDown and the like. With an ordinary if,
  // publishing on a graphic control would not compile.
  if constexpr (std::is_base_of_v<TWinControl, T>) {
    switch (prop) {
      case TControlProperty::Ctl3D:
        p.Bool("Ctl3D", &T::GetCtl3D, &T::SetCtl3D);
        // back() is the entry the call above has just added, so nothing may be published between
        // the two lines, or the condition would land on another property.
        table.OwnProperties.back().Stored = Ctl3DStored;
        return;
      case TControlProperty::DockSite:
        p.Bool("DockSite", &T::GetDockSite, &T::SetDockSite).Default(false);
        return;
      case TControlProperty::ParentBackground:
        p.Bool("ParentBackground", &T::GetParentBackground, &T::SetParentBackground)
            .Default(false);
        return;
      case TControlProperty::ParentCtl3D:
        p.Bool("ParentCtl3D", &T::GetParentCtl3D, &T::SetParentCtl3D).Default(true);
        return;
      case TControlProperty::TabOrder:
        p.Int("TabOrder", &T::GetTabOrder, &T::SetTabOrder).Default(-1);
        return;
      case TControlProperty::UseDockManager:
        p.Bool("UseDockManager", &T::GetUseDockManager, &T::SetUseDockManager).Default(true);
        return;
      case TControlProperty::OnEnter:
        p.Event("OnEnter", &T::FOnEnter);
        return;
      case TControlProperty::OnExit:
        p.Event("OnExit", &T::FOnExit);
        return;
      case TControlProperty::OnKeyDown:
        p.Event("OnKeyDown", &T::FOnKeyDown);
        return;
      case TControlProperty::OnKeyPress:
        p.Event("OnKeyPress", &T::FOnKeyPress);
        return;
      case TControlProperty::OnKeyUp:
        p.Event("OnKeyUp", &T::FOnKeyUp);
        return;
      default:
        break;
    }
  }
  // Reached in two ways: T is not a TWinControl, or the value has no case above. Listing TabOrder
  // for TLabel, for example, passes through the default case of the first switch, skips the
  // discarded branch and ends here.
  throw EPropertyError("Property is not one of a windowed control");
}

}  // namespace detail

// `table` is the table ZU_PUBLISHED_BEGIN declares; it takes the stored conditions.
template <class T>
void PublishControlProperties(TPublisher<T>& p, TPublishedTable& table,
                              std::initializer_list<TControlProperty> props) {
  using P = TControlProperty;
  // Entries are added in the order of the list. A class that wants its own properties in between
  // therefore calls this function several times with short lists, as TLabel does with Align, then
  // its own Alignment, then Anchors.
  for (P prop : props) {
    // All these cases are instantiated for T whichever ones the list uses, so T must have each
    // getter, setter and event field named here, even for properties it does not publish.
    switch (prop) {
      case P::Action:
        p.Component("Action", &T::GetAction, &T::SetAction);
        break;
      case P::Align:
        p.Enum("Align", &T::GetAlign, &T::SetAlign).Default(alNone);
        break;
      case P::Anchors:
        p.Set("Anchors", &T::GetAnchors, &T::SetAnchors).Default(TAnchors{akLeft, akTop});
        break;
      case P::BiDiMode:
        p.Enum("BiDiMode", &T::GetBiDiMode, &T::SetBiDiMode);
        // No fixed default is given for BiDiMode, Color, Font and ShowHint. Whether they are
        // stored depends on the matching Parent property instead, through the condition set on the
        // entry just added.
        table.OwnProperties.back().Stored = detail::BiDiModeStored;
        break;
      case P::Caption:
        p.Str("Caption", &T::GetCaption, &T::SetCaption);
        break;
      case P::Color:
        p.Color("Color", &T::GetColor, &T::SetColor);
        table.OwnProperties.back().Stored = detail::ColorStored;
        break;
      case P::Constraints:
        p.Object("Constraints", &T::GetConstraints, &T::SetConstraints);
        break;
      case P::DragCursor:
        p.Int("DragCursor", &T::GetDragCursor, &T::SetDragCursor).Default(crDrag).Idents("TCursor");
        break;
      case P::DragKind:
        p.Enum("DragKind", &T::GetDragKind, &T::SetDragKind).Default(dkDrag);
        break;
      case P::DragMode:
        p.Enum("DragMode", &T::GetDragMode, &T::SetDragMode).Default(dmManual);
        break;
      case P::Enabled:
        p.Bool("Enabled", &T::GetEnabled, &T::SetEnabled).Default(true);
        break;
      case P::Font:
        p.Object("Font", &T::GetFont, &T::SetFont);
        table.OwnProperties.back().Stored = detail::FontStored;
        break;
      case P::ParentBiDiMode:
        p.Bool("ParentBiDiMode", &T::GetParentBiDiMode, &T::SetParentBiDiMode).Default(true);
        break;
      case P::ParentColor:
        p.Bool("ParentColor", &T::GetParentColor, &T::SetParentColor).Default(true);
        break;
      case P::ParentFont:
        p.Bool("ParentFont", &T::GetParentFont, &T::SetParentFont).Default(true);
        break;
      case P::ParentShowHint:
        p.Bool("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint).Default(true);
        break;
      case P::ShowHint:
        p.Bool("ShowHint", &T::GetShowHint, &T::SetShowHint);
        table.OwnProperties.back().Stored = detail::ShowHintStored;
        break;
      case P::Visible:
        p.Bool("Visible", &T::GetVisible, &T::SetVisible).Default(true);
        break;
      case P::OnCanResize:
        p.Event("OnCanResize", &T::FOnCanResize);
        break;
      case P::OnClick:
        p.Event("OnClick", &T::FOnClick);
        break;
      case P::OnConstrainedResize:
        p.Event("OnConstrainedResize", &T::FOnConstrainedResize);
        break;
      case P::OnContextPopup:
        p.Event("OnContextPopup", &T::FOnContextPopup);
        break;
      case P::OnDblClick:
        p.Event("OnDblClick", &T::FOnDblClick);
        break;
      case P::OnDragDrop:
        p.Event("OnDragDrop", &T::FOnDragDrop);
        break;
      case P::OnDragOver:
        p.Event("OnDragOver", &T::FOnDragOver);
        break;
      case P::OnEndDock:
        p.Event("OnEndDock", &T::FOnEndDock);
        break;
      case P::OnEndDrag:
        p.Event("OnEndDrag", &T::FOnEndDrag);
        break;
      case P::OnMouseDown:
        p.Event("OnMouseDown", &T::FOnMouseDown);
        break;
      case P::OnMouseEnter:
        p.Event("OnMouseEnter", &T::FOnMouseEnter);
        break;
      case P::OnMouseLeave:
        p.Event("OnMouseLeave", &T::FOnMouseLeave);
        break;
      case P::OnMouseMove:
        p.Event("OnMouseMove", &T::FOnMouseMove);
        break;
      case P::OnMouseUp:
        p.Event("OnMouseUp", &T::FOnMouseUp);
        break;
      case P::OnMouseWheel:
        p.Event("OnMouseWheel", &T::FOnMouseWheel);
        break;
      case P::OnMouseWheelDown:
        p.Event("OnMouseWheelDown", &T::FOnMouseWheelDown);
        break;
      case P::OnMouseWheelUp:
        p.Event("OnMouseWheelUp", &T::FOnMouseWheelUp);
        break;
      case P::OnResize:
        p.Event("OnResize", &T::FOnResize);
        break;
      case P::OnStartDock:
        p.Event("OnStartDock", &T::FOnStartDock);
        break;
      case P::OnStartDrag:
        p.Event("OnStartDrag", &T::FOnStartDrag);
        break;
      // Not an error yet: the value may still belong to a windowed control, and the second stage
      // decides that from the type of T.
      default:
        detail::PublishWindowed(p, table, prop);
        break;
    }
  }
}

}  // namespace vcl
