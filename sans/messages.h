// The texts that SANS writes, each in one place.
#pragma once

namespace sans {

// Fixed wording for errors, headings, the pause and the summaries; callers add the variable part,
// so blanks at the ends of these strings belong to the screen layout.
inline constexpr char kTooManyParameters[] = "Too many parameters - ";
inline constexpr char kOptionNotAllowed[] = "Option not allowed -  ";
inline constexpr char kParameterFormat[] = "Parameter format not correct - ";
inline constexpr char kDriveNotValid[] = "Drive not valid - ";
inline constexpr char kPathNotValid[] = "Path not valid - ";
inline constexpr char kPathNotFound[] = "Path not found - ";
inline constexpr char kFileNotFound[] = "File not found";

inline constexpr char kDataMedium[] = " Data medium in drive ";
inline constexpr char kLabelIs[] = " is ";
// No leading blank: WriteDriveHeading puts one in front, WriteDirHeading writes it at the left
// edge.
inline constexpr char kDirectoryOf[] = "Directory of ";
inline constexpr char kPressAKey[] = "Press a key to continue";
// PageCheck adds the current directory and the closing parenthesis.
inline constexpr char kContinue[] = "(Continue ";
inline constexpr char kFiles[] = " Datei(en)";
inline constexpr char kBytes[] = " Byte";
inline constexpr char kBytesFree[] = " Byte frei";
inline constexpr char kShownTotal[] = "Anzahl angezeigter Dateien:";
inline constexpr char kDirMarker[] = "<DIR>";

}  // namespace sans
