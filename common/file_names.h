// The text rules of DOS path names: full path expansion and the split into parts.
#pragma once

#include <functional>

#include "dos.h"

namespace dos {

// ExpandFileName's text work, with the drives' current directories supplied by
// `currentDir` (it answers as GetCurrentDir does: drive 0 is the current drive).
// With C:\WORK current: "a.txt" => "C:\WORK\A.TXT", "..\b" => "C:\B",
// "\x\.\y" => "C:\X\Y", "C:.." => "C:\", "d:" => "D:\" plus D:'s directory.
Text ExpandFileNameWith(const Text& name, const std::function<Text(int drive)>& currentDir);

}  // namespace dos
