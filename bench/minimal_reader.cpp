// The I/O floor of an include trace: opens, reads and closes every path a
// tracer tries, in the order given by a list file, and does nothing else.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: minimal_reader io_list.txt\n");
    return 2;
  }
  std::ifstream list(argv[1]);
  std::vector<std::string> paths;
  for (std::string line; std::getline(list, line);) paths.push_back(line);
  std::vector<char> buffer(64 * 1024);
  long files = 0, bytes = 0;
  for (const std::string& path : paths) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) continue;
    ++files;
    for (ssize_t got; (got = read(fd, buffer.data(), buffer.size())) > 0;) bytes += got;
    close(fd);
  }
  std::printf("%ld files, %ld bytes\n", files, bytes);
  return 0;
}
