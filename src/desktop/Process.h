#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace rz {

/// Another program, started with a list of arguments and never through a shell. Dropping it lets it run on.
class Process {
public:
    enum class Output { Ignored, Collected };

    /// Nothing when the program is not installed.
    static std::optional<Process> Start(std::vector<std::string> arguments, Output output = Output::Ignored);

    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    ~Process();

    /// Never waits. Once the program has ended: whether it succeeded.
    std::optional<bool> Poll();
    [[nodiscard]] const std::string& Collected() const { return Text; }

private:
    Process(pid_t id, int pipe) : Id(id), Pipe(pipe) {}

    pid_t Id;
    int Pipe;
    std::string Text;
};

}  // namespace rz
