#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace engine {

// A child process that runs `work` at once; `work` calls `answer` with whether it succeeded, which
// tells the parent and waits there to be killed, so what `work` holds open stays as a killed
// process leaves it. `work` runs in the child: it reports through `answer`, never through test
// assertions.
class KilledChild {
public:
    using Answer = std::function<void(bool succeeded)>;

    explicit KilledChild(const std::function<void(const Answer& answer)>& work) {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            work([&ready](bool succeeded) {
                const char answer = succeeded ? 'y' : 'n';
                if (write(ready[1], &answer, 1) != 1) _exit(1);
                pause();  // killed here
                _exit(0);
            });
            _exit(1);  // `work` did not answer
        }
        close(ready[1]);
        char answer = 0;
        succeeded_ = pid_ > 0 && read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
    }
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;
    ~KilledChild() { Kill(); }

    pid_t pid() const { return pid_; }
    // Whether `work` answered that it succeeded.
    bool Succeeded() const { return succeeded_; }

    // Kills the child and waits for it; true when it ended by that signal.
    bool Kill() {
        if (pid_ <= 0) return false;
        kill(pid_, SIGKILL);
        int status = 0;
        const bool reaped = waitpid(pid_, &status, 0) == pid_;
        pid_ = 0;
        return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    bool succeeded_ = false;
};

}  // namespace engine
