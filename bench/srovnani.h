#pragma once
// Compares the program's code with a bare loop over the same libraries doing the same work.
// Every repetition times both sides back to back (in alternating order) over the same number
// of runs and takes their ratio; a case's result is the median of those ratios, so one slow
// moment of the machine cannot decide it. A case whose median ratio reaches its goal fails,
// and so does the benchmark program (exit code 1). Peak memory is compared the same way, each
// side run as a process of its own so that the two never share a peak.
//
// Before anything is timed, both sides must give the same answer (Shoda); a benchmark whose
// sides disagree stops with exit code 2. Started with --check, a benchmark runs at a small
// size: it checks that agreement and runs every case once, with no goal, since a noisy
// machine would decide a ratio. CI runs every benchmark so.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <system_error>
#include <vector>

extern char **environ;

namespace srovnani {

// One side of a case: what a run needs beforehand (not timed) and the run itself.
struct TStrana {
    std::function<void()> Priprava;
    std::function<void()> Beh;
};

struct TPripad {
    std::string Nazev;
    TStrana Nase;
    TStrana Hola;
    double Cil = 1.5;       // the median ratio must stay below this
    int Opakovani = 15;     // repetitions
    double MinDavka = 0.05; // seconds that one side's runs of a repetition take at least
};

namespace detail {

// The folders of the running benchmark (TSlozka), which a benchmark that stops early removes too.
inline std::vector<std::filesystem::path> &Slozky()
{
    static std::vector<std::filesystem::path> slozky;
    return slozky;
}

} // namespace detail

// Stops the benchmark when a precondition of a fair comparison does not hold.
inline void Over(bool podminka, const std::string &co)
{
    if (!podminka) {
        std::fprintf(stderr, "benchmark not valid: %s\n", co.c_str());
        std::error_code e;
        for (const std::filesystem::path &slozka : detail::Slozky())
            std::filesystem::remove_all(slozka, e);
        std::exit(2);
    }
}

// Stops the benchmark when the two sides' answers differ (the first differing line of each
// is shown): comparing their times is fair only when both do the same work.
inline void Shoda(const std::string &nase, const std::string &hola, const std::string &co)
{
    if (nase == hola)
        return;
    const auto rozdil = std::mismatch(nase.begin(), nase.end(), hola.begin(), hola.end());
    const auto radek = [](const std::string &text, std::size_t kde) {
        const std::size_t zacatek = kde == 0 ? std::string::npos : text.rfind('\n', kde - 1);
        const std::size_t od = zacatek == std::string::npos ? 0 : zacatek + 1;
        return text.substr(od, std::min<std::size_t>(text.find('\n', od) - od, 200));
    };
    const std::size_t kde = std::size_t(rozdil.first - nase.begin());
    Over(false, "the two sides disagree on " + co + " (from byte " + std::to_string(kde)
                    + "): ours \"" + radek(nase, kde) + "\", bare \"" + radek(hola, kde) + "\"");
}

// How a benchmark was started: [--check] [NUMBER...], at most `cisel` numbers. The numbers
// are its sizes (records); one not given is the full size, or the small one under --check.
class TBeh {
public:
    TBeh(int argc, char **argv, int cisel, const char *pouziti)
    {
        int i = 1;
        if (i < argc && std::string(argv[i]) == "--check") {
            kontrola_ = true;
            ++i;
        }
        for (; i < argc; ++i) {
            char *konec = nullptr;
            const long n = std::strtol(argv[i], &konec, 10);
            if (*argv[i] == '\0' || *konec != '\0' || n <= 0 || n > 100000000
                || int(cisla_.size()) == cisel) {
                std::fprintf(stderr, "usage: %s %s\n", argv[0], pouziti);
                std::exit(2);
            }
            cisla_.push_back(int(n));
        }
    }

    bool Kontrola() const { return kontrola_; }
    int Cislo(std::size_t i, int plne, int male) const
    {
        return i < cisla_.size() ? cisla_[i] : kontrola_ ? male : plne;
    }

private:
    bool kontrola_ = false;
    std::vector<int> cisla_;
};

namespace detail {

inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Seconds that `pocet` runs of the side take, preparations not counted.
inline double Zmer(const TStrana &strana, int pocet)
{
    using hodiny = std::chrono::steady_clock;
    hodiny::duration celkem{};
    for (int i = 0; i < pocet; ++i) {
        if (strana.Priprava)
            strana.Priprava();
        const auto zacatek = hodiny::now();
        strana.Beh();
        celkem += hodiny::now() - zacatek;
    }
    return std::chrono::duration<double>(celkem).count();
}

// The goal column, and whether the ratio misses the goal.
inline std::string Cil(std::optional<double> cil)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%6.2f", cil.value_or(0));
    return cil ? buf : "     -";
}

inline bool Neuspech(double pomer, std::optional<double> cil)
{
    return cil && !(pomer < *cil);
}

inline void Radek(const std::string &nazev, const std::vector<double> &nase,
                  const std::vector<double> &hole, const std::vector<double> &pomery,
                  std::optional<double> cil, const char *format)
{
    const double pomer = Median(pomery);
    std::printf(format, nazev.c_str(), Median(nase), Median(hole), pomer,
                *std::min_element(pomery.begin(), pomery.end()),
                *std::max_element(pomery.begin(), pomery.end()), Cil(cil).c_str(),
                Neuspech(pomer, cil) ? "  OVER THE GOAL" : "");
    std::fflush(stdout);
}

} // namespace detail

// Runs the cases, prints a table and returns how many of them failed their goal. Under
// --check each side runs once and there is no goal.
inline int Porovnej(const std::vector<TPripad> &pripady, const TBeh &beh)
{
    int neuspechu = 0;
    std::printf("%-28s %12s %12s %8s %17s %6s\n", "case", "ours [ms]", "bare [ms]", "ratio",
                "(min .. max)", "goal");
    for (const TPripad &p : pripady) {
        int davka = 1;
        if (!beh.Kontrola()) {
            // One run of each side warms the caches; the bare one also sets the batch size.
            detail::Zmer(p.Nase, 1);
            const double jedenHoly = detail::Zmer(p.Hola, 1);
            davka = std::max(1, int(p.MinDavka / std::max(jedenHoly, 1e-9)));
        }
        const int opakovani = beh.Kontrola() ? 1 : p.Opakovani;
        const std::optional<double> cil =
            beh.Kontrola() ? std::nullopt : std::optional<double>(p.Cil);

        std::vector<double> pomery, nase, hole;
        for (int r = 0; r < opakovani; ++r) {
            double tNase = 0, tHola = 0;
            if (r % 2 == 0) {
                tNase = detail::Zmer(p.Nase, davka);
                tHola = detail::Zmer(p.Hola, davka);
            } else {
                tHola = detail::Zmer(p.Hola, davka);
                tNase = detail::Zmer(p.Nase, davka);
            }
            pomery.push_back(tNase / std::max(tHola, 1e-12));
            nase.push_back(tNase * 1000 / davka);
            hole.push_back(tHola * 1000 / davka);
        }
        neuspechu += detail::Neuspech(detail::Median(pomery), cil);
        detail::Radek(p.Nazev, nase, hole, pomery, cil,
                      "%-28s %12.3f %12.3f %8.2f   (%5.2f .. %5.2f) %s%s\n");
    }
    return neuspechu;
}

// One case of peak memory: each side returns the peak resident memory (kB) of one run.
struct TPripadPameti {
    std::string Nazev;
    std::function<long()> Nase;
    std::function<long()> Hola;
    std::optional<double> Cil;   // the median ratio must stay below this; none: only shown
    int Opakovani = 1;
};

// Runs the cases in alternating order, prints a table and returns how many failed their goal.
// Under --check each side runs once and there is no goal.
inline int PorovnejPamet(const std::vector<TPripadPameti> &pripady, const TBeh &beh)
{
    int neuspechu = 0;
    std::printf("%-28s %12s %12s %8s %17s %6s\n", "case", "ours [MB]", "bare [MB]", "ratio",
                "(min .. max)", "goal");
    for (const TPripadPameti &p : pripady) {
        const int opakovani = beh.Kontrola() ? 1 : p.Opakovani;
        const std::optional<double> cil = beh.Kontrola() ? std::nullopt : p.Cil;
        std::vector<double> pomery, nase, hole;
        for (int r = 0; r < opakovani; ++r) {
            long kbNase = 0, kbHola = 0;
            if (r % 2 == 0) {
                kbNase = p.Nase();
                kbHola = p.Hola();
            } else {
                kbHola = p.Hola();
                kbNase = p.Nase();
            }
            pomery.push_back(double(kbNase) / double(std::max(kbHola, 1L)));
            nase.push_back(double(kbNase) / 1024);
            hole.push_back(double(kbHola) / 1024);
        }
        neuspechu += detail::Neuspech(detail::Median(pomery), cil);
        detail::Radek(p.Nazev, nase, hole, pomery, cil,
                      "%-28s %12.1f %12.1f %8.2f   (%5.2f .. %5.2f) %s%s\n");
    }
    return neuspechu;
}

// The peak resident memory (kB) of this process since it started its program: VmHWM of
// /proc/self/status. The ru_maxrss of getrusage is no measure for a spawned process: it also
// holds the memory that the process shared with its parent until it started its program.
inline long PametTohotoProcesu()
{
    FILE *f = std::fopen("/proc/self/status", "r");
    long kb = 0;
    char radek[256];
    while (f && std::fgets(radek, sizeof radek, f))
        if (std::sscanf(radek, "VmHWM: %ld", &kb) == 1)
            break;
    if (f)
        std::fclose(f);
    return kb;
}

// Runs the program with its arguments (the first one names the program) as a process of its
// own, which must end by printing its PametTohotoProcesu; returns that, in kB. A program that
// fails stops the benchmark.
inline long PametProcesu(std::vector<std::string> argumenty)
{
    std::vector<char *> argv;
    for (std::string &a : argumenty)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int roura[2];
    posix_spawn_file_actions_t akce;
    posix_spawn_file_actions_init(&akce);
    pid_t pid = 0;
    if (pipe(roura) != 0 || posix_spawn_file_actions_adddup2(&akce, roura[1], 1) != 0
        || posix_spawn_file_actions_addclose(&akce, roura[0]) != 0
        || posix_spawn(&pid, argv[0], &akce, nullptr, argv.data(), environ) != 0) {
        std::perror("posix_spawn");
        Over(false, std::string(argv[0]) + " cannot be started");
    }
    posix_spawn_file_actions_destroy(&akce);
    close(roura[1]);
    std::string vystup;
    char buf[256];
    for (ssize_t n; (n = read(roura[0], buf, sizeof buf)) > 0;)
        vystup.append(buf, std::size_t(n));
    close(roura[0]);
    int stav = 0;
    Over(waitpid(pid, &stav, 0) == pid && WIFEXITED(stav) && WEXITSTATUS(stav) == 0,
         std::string(argv[0]) + " failed");
    const long kb = std::atol(vystup.c_str() + (vystup.find_last_of(' ') == std::string::npos
                                                     ? 0
                                                     : vystup.find_last_of(' ') + 1));
    Over(kb > 0, std::string(argv[0]) + " did not say its peak memory");
    return kb;
}

// A folder of its own for one benchmark run, in memory (/dev/shm) where the system has one,
// removed with everything in it at the end.
class TSlozka {
public:
    TSlozka()
    {
        std::error_code e;
        const std::filesystem::path pamet = "/dev/shm";
        const auto zaklad = std::filesystem::is_directory(pamet, e)
                                ? pamet
                                : std::filesystem::temp_directory_path();
        std::string vzor = (zaklad / "brevanta-bench-XXXXXX").string();
        if (!mkdtemp(vzor.data())) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        cesta_ = vzor;
        detail::Slozky().push_back(cesta_);
    }
    ~TSlozka()
    {
        std::error_code e;
        std::filesystem::remove_all(cesta_, e);
        auto &slozky = detail::Slozky();
        slozky.erase(std::find(slozky.begin(), slozky.end(), cesta_));
    }
    TSlozka(const TSlozka &) = delete;
    TSlozka &operator=(const TSlozka &) = delete;

    std::string Soubor(const std::string &nazev) const { return (cesta_ / nazev).string(); }
    const std::filesystem::path &Cesta() const { return cesta_; }

private:
    std::filesystem::path cesta_;
};

} // namespace srovnani
