/*
 * Supplies the control code with its exception texts as inline constants, which can be included
 * from several sources without a separate definition.
 */
#pragma once
// The messages the control layer raises, in the framework's words.

namespace vcl {

inline constexpr const char* SCannotFocus = "Cannot focus a disabled or invisible window";
// Goes through Format with the control's name as its one argument.
inline constexpr const char* SParentRequired = "Control '%s' has no parent window";
inline constexpr const char* SControlParentSetToSelf = "A control cannot have itself as its parent";
inline constexpr const char* SWindowClass = "Error creating window class";
inline constexpr const char* SWindowCreate = "Error creating window";
inline constexpr const char* SVisibleChanged = "Cannot change Visible in OnShow or OnHide";
inline constexpr const char* SCannotShowModal = "Cannot make a visible window modal";

}  // namespace vcl
