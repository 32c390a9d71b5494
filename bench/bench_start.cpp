// Start-up of the whole program: a process that opens a 100,000-record period, shows the main
// window with the last page and quits, beside a bare Qt program that shows a window with an
// empty 10-column table and quits. Both are launched as new processes in the same run.
#include "obdobi.h"
#include "srovnani.h"

#include "platform/ini.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace fs = std::filesystem;

namespace {

const int PocetZaznamu = 100000;
const int Rok = 2026;

// A program folder with the settings file and the period database.
class TSlozka {
public:
    TSlozka()
    {
        std::string vzor = (fs::temp_directory_path() / "bench_start_XXXXXX").string();
        cesta_ = mkdtemp(vzor.data());
        platform::TIniFile ini((cesta_ / "BrevantaLux.ini").string());
        ini.WriteInteger("Nastaveni", "UcetniObdobi", Rok);

        const std::string db = (cesta_ / ("BrevantaLux" + std::to_string(Rok) + ".sqlite")).string();
        testpodpora::VytvorObdobi(db, PocetZaznamu, 0, testpodpora::PlneZaznamyRoku(Rok));
    }
    ~TSlozka()
    {
        std::error_code e;
        fs::remove_all(cesta_, e);
    }
    std::string Cesta() const { return cesta_.string(); }

private:
    fs::path cesta_;
};

TSlozka &Slozka()
{
    static TSlozka slozka;
    return slozka;
}

void Spust(benchmark::State &state, const std::string &program, const std::string &argument)
{
    for (auto _ : state) {
        char *argv[] = {const_cast<char *>(program.c_str()), const_cast<char *>(argument.c_str()),
                        nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("the program cannot be started");
            return;
        }
        int stav = 0;
        waitpid(pid, &stav, 0);
        if (!WIFEXITED(stav) || WEXITSTATUS(stav) != 0) {
            state.SkipWithError("the program failed");
            return;
        }
    }
}

void BM_Start_Ours(benchmark::State &state)
{
    Spust(state, BENCH_START_PROGRAM, Slozka().Cesta());
}
BENCHMARK(BM_Start_Ours)->Name("start_100000/ours")->Unit(benchmark::kMillisecond)
    ->UseRealTime()->MinTime(3);

void BM_Start_Bare(benchmark::State &state)
{
    Spust(state, BENCH_START_HOLY, "");
}
BENCHMARK(BM_Start_Bare)->Name("start_100000/bare")->Unit(benchmark::kMillisecond)
    ->UseRealTime()->MinTime(3);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Slozka();
    return srovnani::Spust(argc, argv, 1.5);
}
