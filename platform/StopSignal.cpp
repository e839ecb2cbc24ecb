/*
 * Makes stop signals end the process with a stored status, and hooks fork so that children started
 * later end with it.
 */
#include "platform/StopSignal.h"

#include <csignal>

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace platform {
namespace {

volatile std::sig_atomic_t s_status = 0;
pid_t s_parent = 0;

void exitAtOnce(int)
{
    // Unlike exit, _exit may be called in a signal handler: it runs no destructors or exit
    // handlers.
    _exit(s_status);
}

// In a child just forked: it ends when the program does, even if that happened already.
void endWithTheParent()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no signal would follow; the changed parent id
    // shows it.
    if (getppid() != s_parent) {
        _exit(s_status);
    }
}

void catchUnlessIgnored(int signal)
{
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = &exitAtOnce;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}

void StopSignal::exitWith(int status)
{
    s_status = status;
    // Fork hooks add up and cannot be removed, so only the first call registers one; later calls
    // just change the status.
    if (s_parent == 0) {
        s_parent = getpid();
        pthread_atfork(nullptr, nullptr, &endWithTheParent);
    }
    catchUnlessIgnored(SIGINT);
    catchUnlessIgnored(SIGTERM);
}

}
