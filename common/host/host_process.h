// The host process around a DOS program: start, and the one way out.
#pragma once

namespace host {

// Reads the settings and the DOS state, binds the console. Called once by main
// before the tool's own code; a bad setting ends the process here.
void StartProgram(int argc, char** argv);

// Every end goes through here: the console is released (terminal mode restored),
// the DOS state and the cd file are written, then the process ends with `code`.
[[noreturn]] void FinishProcess(int code);

}  // namespace host
