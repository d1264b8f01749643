#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace rz::art {

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// The values in a text that separates them by white space.
template <typename T = std::string>
std::vector<T> Split(const std::string& text) {
    std::istringstream stream(text);
    std::vector<T> values;
    for (T value; stream >> value;) values.push_back(value);
    return values;
}

/// Calls `work(i)` for every i below `count` on a few threads, and passes on a failure.
template <typename Work>
void ParallelFor(size_t count, Work work) {
    constexpr unsigned MAX_THREADS = 4;
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1U, MAX_THREADS));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace rz::art
