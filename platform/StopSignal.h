#pragma once

namespace platform {

// The requests to stop the program: Ctrl-C (SIGINT) and SIGTERM. While the window system's
// events are read, they arrive as a quit; waits that read no events need this instead.
class StopSignal {
public:
    // From now on a stop request ends the process at once with the status, without any
    // teardown, and so do the processes it starts from now on (a message box may wait in one).
    // A request the program was started to ignore stays ignored.
    static void exitWith(int status);
};

}
