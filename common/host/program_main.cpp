// The entry point of every DOS tool: the host is set up before the tool runs.
#include "dos.h"
#include "host/host_process.h"

int main(int argc, char** argv) {
  host::StartProgram(argc, argv);
  DosMain();
  dos::EndProgram(0);
}
