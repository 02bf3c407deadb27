// Takes the folder lock on the folder named by its argument, as a second
// copy of the game would, and says on stdout what it found: "held", "busy"
// or "failed". While it holds the lock it keeps it until its stdin ends, so
// a test decides without any waiting when it lets go.

#include <unistd.h>

#include <iostream>

#include "platform/storage/folder_lock.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: folder_lock_holder FOLDER\n";
    return 2;
  }
  const platform::FolderLock lock(argv[1]);
  switch (lock.outcome()) {
    case platform::FolderLock::Outcome::held:
      std::cout << "held" << std::endl;
      break;
    case platform::FolderLock::Outcome::heldElsewhere:
      std::cout << "busy" << std::endl;
      return 0;
    case platform::FolderLock::Outcome::failed:
      std::cout << "failed " << lock.error() << std::endl;
      return 1;
  }
  char ignored[64];
  while (::read(STDIN_FILENO, ignored, sizeof ignored) > 0) {
  }
  return 0;
}
