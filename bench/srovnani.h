#pragma once
// Runs the registered benchmarks and prints, for every pair named "<case>/ours" and
// "<case>/bare", how many times slower the program's code is than the bare loop.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace srovnani {

class TReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                m_casy[r.benchmark_name()] = r.GetAdjustedRealTime();
    }

    // Prints the ratios; returns how many of them exceed the goal.
    int VypisPomery(double cil) const
    {
        int nad = 0;
        std::printf("\n%-48s %10s  (goal < %.2f)\n", "case", "ours/bare", cil);
        for (const auto &[nazev, cas] : m_casy) {
            const auto lomitko = nazev.rfind("/ours");
            if (lomitko == std::string::npos)
                continue;
            const std::string pripad = nazev.substr(0, lomitko);
            const auto holy = m_casy.find(pripad + "/bare" + nazev.substr(lomitko + 5));
            if (holy == m_casy.end() || holy->second <= 0)
                continue;
            const double pomer = cas / holy->second;
            nad += pomer >= cil;
            std::printf("%-48s %10.2f%s\n", (pripad + nazev.substr(lomitko + 5)).c_str(), pomer,
                        pomer >= cil ? "  over the goal" : "");
        }
        return nad;
    }

private:
    std::map<std::string, double> m_casy;
};

inline int Spust(int argc, char **argv, double cil)
{
    benchmark::Initialize(&argc, argv);
    TReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.VypisPomery(cil);
    benchmark::Shutdown();
    return 0;
}

} // namespace srovnani
