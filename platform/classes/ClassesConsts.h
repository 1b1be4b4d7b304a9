#pragma once
// Messages of the object model that the run-time library's standard messages do not have.

namespace vcl {

inline constexpr const char* SInvalidPropertyElement = "Invalid property element: %s";
inline constexpr const char* SMethodNotFound = "Method %s not found";
inline constexpr const char* SMethodTypeMismatch = "Method %s does not fit event %s";
inline constexpr const char* SCannotCreateClass = "Cannot create an instance of %s";

}  // namespace vcl
