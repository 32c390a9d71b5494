#pragma once
// A window hook for tests: records every box, text window, file dialog and opened URL, and
// answers from queues set up by the test. Installed for its lifetime, then the hook that was
// there before is back.

#include "strazce_rozhrani.h"

#include <deque>
#include <vector>

namespace testpodpora {

class TZaznamRozhrani : public rozhrani::TRozhrani {
public:
    TZaznamRozhrani() : straz_(*this) {}
    TZaznamRozhrani(const TZaznamRozhrani &) = delete;
    TZaznamRozhrani &operator=(const TZaznamRozhrani &) = delete;

    QMessageBox::StandardButton Zprava(const rozhrani::TZprava &z) override
    {
        Zpravy.push_back(z);
        if (Odpovedi.empty())
            return z.Vychozi;
        const auto o = Odpovedi.front();
        Odpovedi.pop_front();
        return o;
    }
    void Text(const rozhrani::TTextoveOkno &t) override { Texty.push_back(t); }
    QString OtevritSoubor(const rozhrani::TSouborovyDialog &d) override { return Vyber(d); }
    QString UlozitSoubor(const rozhrani::TSouborovyDialog &d) override { return Vyber(d); }
    bool OtevritUrl(const QUrl &url) override
    {
        Adresy.push_back(url);
        return UrlPrijata;
    }

    // Answers to boxes, in order; the default button once they run out.
    std::deque<QMessageBox::StandardButton> Odpovedi;
    // Files chosen in file dialogs, in order; an empty name (cancelled) once they run out.
    std::deque<QString> Soubory;
    bool UrlPrijata = true;

    std::vector<rozhrani::TZprava> Zpravy;
    std::vector<rozhrani::TTextoveOkno> Texty;
    std::vector<rozhrani::TSouborovyDialog> SouboroveDialogy;
    std::vector<QUrl> Adresy;

private:
    QString Vyber(const rozhrani::TSouborovyDialog &d)
    {
        SouboroveDialogy.push_back(d);
        if (Soubory.empty())
            return {};
        QString s = Soubory.front();
        Soubory.pop_front();
        return s;
    }

    TStrazRozhrani straz_;
};

} // namespace testpodpora
