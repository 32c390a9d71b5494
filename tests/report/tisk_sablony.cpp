// tisk_sablony TEMPLATE PERIOD_DATABASE OUT.pdf [NAME=VALUE ...]
// Renders a template to PDF as the preview shows it. Each NAME=VALUE sets a report variable;
// VALUE is expression text, as the application hands it over ('text', 1234.5). The template's
// datasets read PERIOD_DATABASE; the engine's settings file lies beside it.
#include "report/pdf.h"
#include "report/sestava.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "použití: tisk_sablony ŠABLONA DATABÁZE_OBDOBÍ VÝSTUP.pdf "
                             "[NÁZEV=HODNOTA ...]\n");
        return 2;
    }
    try {
        report::TSestava sestava;
        const std::filesystem::path databaze = argv[2];
        sestava.NastavSouborDatabaze(databaze.string());
        sestava.NastavSouborNastaveni((databaze.parent_path() / "FastReport.ini").string());
        if (!sestava.NactiZeSouboru(argv[1])) {
            std::fprintf(stderr, "Šablona \"%s\" neexistuje nebo ji nelze přečíst.\n", argv[1]);
            return 1;
        }
        for (int i = 4; i < argc; ++i) {
            const std::string a = argv[i];
            const auto rovnitko = a.find('=');
            if (rovnitko == std::string::npos || rovnitko == 0) {
                std::fprintf(stderr, "Proměnná \"%s\" nemá tvar NÁZEV=HODNOTA.\n", argv[i]);
                return 2;
            }
            sestava.NastavPromennou(a.substr(0, rovnitko), a.substr(rovnitko + 1));
        }
        report::PripravDoPdf(sestava, argv[3], {sestava.NazevSestavy(), "", BREVANTALUX_WEB_HOST});
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
