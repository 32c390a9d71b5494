// Start-up of the whole program: a process that opens a 100,000-record period, shows the main
// window with the last page and quits, beside a bare Qt program that shows a window with an
// empty 10-column table and quits. Both are started as new processes, one after the other in
// every repetition. Every run is checked: the program's window must be shown with the record
// grid on the period's last page, and the bare program's window with its table.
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
#include <unistd.h>

extern char **environ;

namespace {

const int Rok = 2026;
const int VelikostStrany = 20;

// Runs the program to its end and gives what it printed; a program that fails makes the
// comparison void.
std::string Vystup(const std::string &program, const std::string &argument)
{
    char *argv[] = {const_cast<char *>(program.c_str()), const_cast<char *>(argument.c_str()),
                    nullptr};
    // Qt's notes on the offscreen platform would fill the table; the exit code tells success.
    int roura[2];
    srovnani::Over(pipe2(roura, O_CLOEXEC) == 0, "no pipe for " + program);
    posix_spawn_file_actions_t presmerovani;
    posix_spawn_file_actions_init(&presmerovani);
    posix_spawn_file_actions_addopen(&presmerovani, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&presmerovani, roura[1], 1);
    posix_spawn_file_actions_addclose(&presmerovani, roura[0]);
    pid_t pid = 0;
    const int spusteno = posix_spawn(&pid, program.c_str(), &presmerovani, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&presmerovani);
    close(roura[1]);
    std::string vystup;
    char buf[256];
    for (ssize_t n; spusteno == 0 && (n = read(roura[0], buf, sizeof buf)) > 0;)
        vystup.append(buf, std::size_t(n));
    close(roura[0]);
    srovnani::Over(spusteno == 0, program + " cannot be started");
    int stav = 0;
    waitpid(pid, &stav, 0);
    srovnani::Over(WIFEXITED(stav) && WEXITSTATUS(stav) == 0, program + " failed");
    return vystup;
}

// Runs the program and stops the benchmark unless it showed what it should.
void Spust(const std::string &program, const std::string &argument, const std::string &ocekavano)
{
    const std::string vystup = Vystup(program, argument);
    srovnani::Over(vystup == ocekavano,
                   program + " showed \"" + vystup + "\" instead of \"" + ocekavano + "\"");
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
    platform::TIniFile nastaveni(slozka.Soubor("BrevantaLux.ini"));
    nastaveni.WriteInteger("Nastaveni", "UcetniObdobi", Rok);
    nastaveni.WriteInteger("Nastaveni", "StrankaLimit", VelikostStrany);
    testpodpora::VytvorObdobi(slozka.Soubor("BrevantaLux" + std::to_string(Rok) + ".sqlite"),
                              pocetZaznamu, 0, testpodpora::PlneZaznamyRoku(Rok));
    const std::string program = BENCH_START_PROGRAM;
    const std::string holy = BENCH_START_HOLY;
    const std::string adresar = slozka.Cesta().string();

    // Both show a window with a table of the grid's ten columns (the first one empty); the
    // program's grid holds the last page, records numbered from 1.
    const std::string okno = "window shown, table of 10 columns\n";
    const int posledni = (pocetZaznamu + VelikostStrany - 1) / VelikostStrany;
    const std::string strana = "Strana: " + std::to_string(posledni) + " z "
                               + std::to_string(posledni) + "\nrecords "
                               + std::to_string((posledni - 1) * VelikostStrany + 1) + " to "
                               + std::to_string(pocetZaznamu) + "\n";

    const int neuspechu = srovnani::Porovnej({
        {"start " + std::to_string(pocetZaznamu),
         {{}, [&] { Spust(program, adresar, okno + strana); }},
         {{}, [&] { Spust(holy, "", okno); }},
         1.6,
         41,
         0},
    }, beh);
    return neuspechu == 0 ? 0 : 1;
}
