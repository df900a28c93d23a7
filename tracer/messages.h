// The texts headertracker writes, each in one place, so tests can check them to the byte.
#pragma once

namespace tracer {

inline constexpr char kVersion[] = "V1.0";

// Banner and usage; the one "%s" of each line is noted where it applies.
inline constexpr char kRule[] = "-------------------------------------------------------------";
inline constexpr char kTitleLine[] = "Headertracker           26.01.1995    %s  (c) the doskit developers";
inline constexpr char kContactLine[] = "Contact: see README.md of doskit";
inline constexpr char kSyntaxLine[] = "Syntax: %s input.XXX [output.xxx]";
inline constexpr const char* kUsageBody[] = {
    "",
    "Finds recursively all files that are included from a source",
    "",
    "Options: (beginning with \"-\" or \"/\")",
    " -help",
    " -h            : Getting this help",
    " -path file.txt",
    " -p    file.txt: File with paths to look in",
    " -s",
    " -sort         : Show output lists in sorted order",
    " -v",
    " -verbose      : Tell when a file couldn't be found",
};

// Trace lines written on standard error when the routines of the same name begin.
inline constexpr char kTraceParse[] = "Parse\n";
inline constexpr char kTracePfadeLesen[] = "PfadeLesen\n";
inline constexpr char kTraceSuchen[] = "Suchen\n";

inline constexpr char kWarnIgnoring[] = "WARNING: Ignoring option %s\n";
inline constexpr char kErrSourceMissing[] = "ERROR: Source-File %s does not exist.\n";
inline constexpr char kWarnDestExists[] = "WARNING: Destination-file %s exists already.\n";
inline constexpr char kAskOverwrite[] = "Should I overwrite it (Y/N) ? ";
inline constexpr char kErrDestCreate[] = "ERROR: Destination-file %s cannot be created.\n";
inline constexpr char kFaultyEntry[] = "Fehler in Eintrag: ";

// Texts handed to FehlerMelden that are not routine names.
inline constexpr char kPathMissing[] = "Parse: Parameter for '-path' is missing.";
inline constexpr char kNoList[] = "Keine Daten zum Ausgeben vorhanden.";
inline constexpr char kNoNewline[] = "Kein Newline";

// Report headings.
inline constexpr char kPathsHeading[] = "Zu durchsuchende Pfade:\n=======================\n";
inline constexpr char kIncludesHeading[] = "Eingebundene Files:\n===================\n";
inline constexpr char kLocationsHeading[] = "\nDeren Lokalisierungen:\n======================\n";
inline constexpr char kNotFoundHeading[] = "\nNicht gefundene Files:\n======================\n";
inline constexpr char kFileHeaderOpen[] = "\n==> ";
inline constexpr char kFileHeaderClose[] = " <==\n";

}  // namespace tracer
