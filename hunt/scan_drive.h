// The walk over the search drive, with its progress line and the hit dialogue.
#pragma once

namespace hunt {

// Walks the whole search drive from the pending list: each directory is
// entered and read in full (mask 0x12: hidden directories yes, system ones
// no), then its subdirectories are walked in DOS order, each with its
// subtree. Every subdirectory whose name matches Pattern is offered with
// "C)ontinue Search, G)o to Directory, Q)uit  > ". Returns when the pending
// list is empty; G and Q end the program here with exit code 0.
void ScanDrive();

}  // namespace hunt
