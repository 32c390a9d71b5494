// Start-up of the whole program: a process that opens a 100,000-record period, shows the main
// window with the last page and quits, beside a bare Qt program that shows a window with an
// empty 10-column table and quits. Both are started as new processes, one after the other in
// every repetition. The program's process must show the period's last page.
//     bench_start [--check] [RECORDS]
#include "obdobi.h"
#include "srovnani.h"

#include "platform/ini.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char **environ;

namespace {

const int Rok = 2026;

// Runs the program to its end; a program that fails makes the comparison void.
void Spust(const std::string &program, const std::string &argument)
{
    char *argv[] = {const_cast<char *>(program.c_str()), const_cast<char *>(argument.c_str()),
                    nullptr};
    // Qt's notes on the offscreen platform would fill the table; the exit code tells success.
    posix_spawn_file_actions_t presmerovani;
    posix_spawn_file_actions_init(&presmerovani);
    posix_spawn_file_actions_addopen(&presmerovani, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spusteno = posix_spawn(&pid, program.c_str(), &presmerovani, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&presmerovani);
    srovnani::Over(spusteno == 0, program + " cannot be started");
    int stav = 0;
    waitpid(pid, &stav, 0);
    srovnani::Over(WIFEXITED(stav) && WEXITSTATUS(stav) == 0, program + " failed");
}

} // namespace

int main(int argc, char **argv)
{
    const srovnani::TBeh beh(argc, argv, 1, "[--check] [RECORDS]");
    const int pocetZaznamu = beh.Cislo(0, 100000, 100);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    // A program folder with the settings file, the period database and the translations of
    // the report screens, which the start loads.
    const srovnani::TSlozka slozka;
    std::filesystem::copy(BENCH_LOKALIZACE, slozka.Soubor("Lokalizace"),
                          std::filesystem::copy_options::recursive);
    platform::TIniFile(slozka.Soubor("BrevantaLux.ini")).WriteInteger("Nastaveni", "UcetniObdobi", Rok);
    testpodpora::VytvorObdobi(slozka.Soubor("BrevantaLux" + std::to_string(Rok) + ".sqlite"),
                              pocetZaznamu, 0, testpodpora::PlneZaznamyRoku(Rok));
    const std::string program = BENCH_START_PROGRAM;
    const std::string holy = BENCH_START_HOLY;
    const std::string adresar = slozka.Cesta().string();

    const int neuspechu = srovnani::Porovnej({
        {"start " + std::to_string(pocetZaznamu),
         {{}, [&] { Spust(program, adresar); }},
         {{}, [&] { Spust(holy, ""); }},
         1.6,
         41,
         0},
    }, beh);
    return neuspechu == 0 ? 0 : 1;
}
