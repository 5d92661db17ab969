#pragma once

namespace App {

// Reads every shared tuning file under data/config and refuses, naming the file and the member, any member that is
// not one the game reads where it stands. Run once at start-up, before any of the files' readers.
void CheckConfigMembers();

} // namespace App
