#pragma once
// Every way out of Tavoliw ("結束", "結束本程式", closing the start or the main window, a
// termination signal) ends here: the report files deleted, then the event loop left.

namespace tavoli {

struct DesktopContext;

void LeaveProgram(DesktopContext& context);

}  // namespace tavoli
