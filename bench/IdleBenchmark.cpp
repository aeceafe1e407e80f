#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

// The real program on its real clock, left alone after start-up at a zoom:
// only the signature ticker runs. Measures the processor time the program
// takes over ten seconds of wall time, after two seconds for the start-up to
// settle. The program keeps its settings in a folder of the benchmark's own,
// so the zoom it is started at is not remembered for the user.

namespace {

constexpr auto settling = std::chrono::seconds(2);
constexpr auto measured = std::chrono::seconds(10);

// User plus system time of the process so far, in seconds.
double processorSeconds(pid_t process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), {});
    // Fields after the command name, which ends with the last ')': state is
    // field 3, user time field 14, system time field 15.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14) {
            ticks += std::stol(field);
        }
    }
    return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

void BM_IdleWithSignatureTicker(benchmark::State& state) {
    std::string zoom = std::to_string(state.range(0));
    for (auto _ : state) {
        char program[] = TRIDENI_PROGRAM;
        char zoomOption[] = "--zoom";
        char* const args[] = {program, zoomOption, zoom.data(), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, program, nullptr, nullptr, args, environ) != 0) {
            state.SkipWithError("the program could not be started");
            break;
        }
        std::this_thread::sleep_for(settling);
        const double before = processorSeconds(child);
        std::this_thread::sleep_for(measured);
        const double used = processorSeconds(child) - before;
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        const double wall = std::chrono::duration<double>(measured).count();
        state.SetIterationTime(wall);
        state.counters["cpu_percent_of_one_core"] = 100.0 * used / wall;
    }
}
BENCHMARK(BM_IdleWithSignatureTicker)
    ->ArgName("zoom")
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    std::string settings =
        (std::filesystem::temp_directory_path() / "trideni-bench-idle.XXXXXX").string();
    if (mkdtemp(settings.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(settings);
    return 0;
}
