#pragma once

struct FolderLockResult;

// What the user is told when the program folder's lock keeps a server from
// starting: the refusals name the file to remove where only the user can tell
// whether it may go, and a server that a launcher before this one left
// running is named with the question whether to force-stop it. True when the
// lock is ours and the start may go on.
bool FolderLockAllowsStart(const FolderLockResult& lock);
