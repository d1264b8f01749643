/*
 * Spawns a program through the search path and later asks for its end and its output without
 * blocking. Start makes the child and, when output is collected, a pipe on its standard output;
 * the caller then repeats Poll, which fills Text, until it answers.
 */
#include "desktop/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace rz {

std::optional<Process> Process::Start(std::vector<std::string> arguments, Output output) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    std::array<int, 2> ends{-1, -1};
    if (output == Output::Collected && pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == Output::Collected) posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t id = 0;
    const bool hasStarted = posix_spawnp(&id, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (ends[1] >= 0) close(ends[1]);

    // Made even when the start failed, so that its destructor closes the reading end.
    Process process(id, ends[0]);
    return hasStarted ? std::optional(std::move(process)) : std::nullopt;
}

Process::Process(Process&& other) noexcept
    : Id(other.Id), Pipe(std::exchange(other.Pipe, -1)), Text(std::move(other.Text)) {}

Process& Process::operator=(Process&& other) noexcept {
    std::swap(Id, other.Id);
    std::swap(Pipe, other.Pipe);
    std::swap(Text, other.Text);
    return *this;
}

Process::~Process() {
    if (Pipe >= 0) close(Pipe);
}

std::optional<bool> Process::Poll() {
    int status = 0;
    // Asked before reading: once the program has ended, all it wrote is already in the pipe, so
    // the last read misses nothing.
    const pid_t ended = waitpid(Id, &status, WNOHANG);
    std::array<char, 1024> block;
    for (ssize_t count; Pipe >= 0 && (count = read(Pipe, block.data(), block.size())) > 0;) {
        Text.append(block.data(), static_cast<size_t>(count));
    }
    if (ended == 0) return std::nullopt;
    // An end by a signal counts as failure.
    return ended == Id && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace rz
