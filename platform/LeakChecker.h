#pragma once

namespace platform {

// The leak checker of a sanitized build. In other builds there is none, and these do nothing.
class LeakChecker {
public:
    // Whether this build has one.
    static bool present();
    // The heap block that object points into, and everything it reaches, is kept on purpose
    // until the process ends and is not reported as leaked.
    static void keepUntilExit(const void* object);
    // Checks now, without ending the process: true when heap blocks are found that nothing
    // points to any more; the checker lists them on standard error.
    static bool leaksFound();
};

}
