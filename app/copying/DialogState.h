// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace velmora {

// Qt's file dialog writes its folder history to the user's settings when it closes; after this
// call those settings live in a folder of this run, removed at exit, so that nothing is kept
// between runs; without such a folder (a TMPDIR that cannot hold one) they go under a name no
// folder can be made at, so that they are neither read nor kept. Called before every file
// dialog the window opens.
void KeepDialogStateToThisRun();

// Removes the folders that runs killed before their exit left in TMPDIR (SIGKILL, a power cut):
// only folders this user's runs marked, and only once their process is gone. Returns how many.
// Called at start.
int RemoveFoldersOfEndedRuns();

}  // namespace velmora
