#include "report/pdf.h"

#include "report/radky.h"
#include "report/sestava.h"

#include "platform/zapis_souboru.h"

#include <algorithm>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace report {

namespace {

QColor Barva(std::uint32_t rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

// A PDF text string: UTF-16BE with its byte-order mark, written in hex.
QByteArray TextPdf(const std::string &s)
{
    QByteArray out = "<FEFF";
    for (const QChar c : QString::fromStdString(s))
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + ">";
}

// Qt's PDF writer sets neither the author nor the producer. They are added as an incremental
// update: a new information dictionary, a cross-reference section for it and a trailer that
// points to it and to the previous cross-reference section. konec holds the document's last
// bytes, delka is the length of the whole document; returns the bytes to append.
std::optional<QByteArray> Dodatek(const QByteArray &konec, qint64 delka, const TVlastnostiPdf &v)
{
    const qsizetype trailer = konec.lastIndexOf("trailer");
    const qsizetype startxref = konec.lastIndexOf("startxref");
    if (trailer < 0 || startxref < trailer)
        return std::nullopt;
    const QByteArray slovnik = konec.mid(trailer, startxref - trailer);
    auto hodnota = [&](const char *klic) -> QByteArray {
        const qsizetype i = slovnik.indexOf(klic);
        if (i < 0)
            return {};
        qsizetype j = i + qsizetype(qstrlen(klic));
        while (j < slovnik.size() && slovnik[j] == ' ')
            ++j;
        qsizetype k = j;
        while (k < slovnik.size() && slovnik[k] != '/' && slovnik[k] != '>'
               && slovnik[k] != '\n')
            ++k;
        return slovnik.mid(j, k - j).trimmed();
    };
    bool ok = false;
    const int velikost = hodnota("/Size").toInt(&ok);
    const QByteArray koren = hodnota("/Root");
    const QByteArray predchozi =
        konec.mid(startxref + 9).trimmed().split('\n').value(0).trimmed();
    if (!ok || koren.isEmpty() || predchozi.isEmpty())
        return std::nullopt;

    QByteArray out;
    if (!konec.endsWith('\n'))
        out += '\n';
    const qint64 objekt = delka + out.size();
    out += QByteArray::number(velikost) + " 0 obj\n<<\n/Title " + TextPdf(v.Titulek)
           + "\n/Author " + TextPdf(v.Autor) + "\n/Producer " + TextPdf(v.Producent)
           + "\n/CreationDate (D:"
           + QDateTime::currentDateTime().toString("yyyyMMddHHmmss").toLatin1()
           + ")\n>>\nendobj\n";
    const qint64 xref = delka + out.size();
    out += "xref\n" + QByteArray::number(velikost) + " 1\n"
           + QByteArray::number(objekt).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<<\n/Size " + QByteArray::number(velikost + 1) + "\n/Root " + koren
           + "\n/Info " + QByteArray::number(velikost) + " 0 R\n/Prev " + predchozi
           + "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// Hands what Qt's PDF writer produces to the file writer as it comes and keeps the last
// bytes, where the trailer is. A failed write is kept for later: no exception may pass
// through Qt's PDF engine.
class TVystupPdf : public QIODevice {
public:
    explicit TVystupPdf(platform::TZapisSouboru &zapis) : zapis_(zapis) {}

    qint64 Delka() const { return delka_; }
    const QByteArray &Konec() const { return konec_; }
    const std::optional<std::string> &Chyba() const { return chyba_; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 pocet) override
    {
        if (chyba_)
            return -1;
        try {
            zapis_.Text().append(data, std::size_t(pocet));
            zapis_.Prubezne();
        } catch (const platform::EChybaSouboru &e) {
            chyba_ = e.what();
            return -1;
        }
        delka_ += pocet;
        konec_.append(data, pocet);
        if (konec_.size() > 2 * c_konec)
            konec_.remove(0, konec_.size() - c_konec);
        return pocet;
    }

private:
    static constexpr qsizetype c_konec = 4096;

    platform::TZapisSouboru &zapis_;
    qint64 delka_ = 0;
    QByteArray konec_;
    std::optional<std::string> chyba_;
};

// A PDF file drawn page by page, written through a temporary file that takes the file's place
// in Dokonci; without Dokonci the file stays as it was.
class TSouborPdf {
public:
    TSouborPdf(const std::string &soubor, const TVlastnostiPdf &vlastnosti)
        : soubor_(soubor), vlastnosti_(vlastnosti), zapis_(Otevri(soubor)), vystup_(*zapis_),
          pdf_(&vystup_)
    {
        vystup_.open(QIODevice::WriteOnly);
        pdf_.setResolution(c_dpi);
        pdf_.setTitle(QString::fromStdString(vlastnosti.Titulek));
        pdf_.setCreator(QString::fromStdString(vlastnosti.Producent));
    }

    void Strana(const TStrana &s, const TPrubeh &prubeh)
    {
        pdf_.setPageLayout(QPageLayout(
            QPageSize(QSizeF(std::min(s.SirkaMm, s.VyskaMm), std::max(s.SirkaMm, s.VyskaMm)),
                      QPageSize::Millimeter),
            s.SirkaMm > s.VyskaMm ? QPageLayout::Landscape : QPageLayout::Portrait,
            QMarginsF(0, 0, 0, 0)));
        if (!painter_.isActive())
            Zacni();
        else
            pdf_.newPage();
        VykresliStranu(painter_, s, c_dpi, prubeh);
    }

    void Dokonci()
    {
        if (!painter_.isActive())
            Zacni();
        painter_.end();
        if (vystup_.Chyba())
            throw Chyba(QString::fromStdString(*vystup_.Chyba()));
        const std::optional<QByteArray> dodatek =
            Dodatek(vystup_.Konec(), vystup_.Delka(), vlastnosti_);
        if (!dodatek)
            throw Chyba("nečekaná podoba dokumentu");
        zapis_->Text().append(dodatek->constData(), std::size_t(dodatek->size()));
        try {
            zapis_->Dokonci();
        } catch (const platform::EChybaSouboru &e) {
            throw Chyba(QString::fromStdString(e.what()));
        }
    }

private:
    static constexpr int c_dpi = 600;

    EChybaSestavy Chyba(const QString &duvod) const
    {
        return EChybaSestavy("Soubor PDF \"" + soubor_ + "\" nelze zapsat: " + duvod.toStdString()
                             + ".");
    }

    std::unique_ptr<platform::TZapisSouboru> Otevri(const std::string &soubor) const
    {
        try {
            return std::make_unique<platform::TZapisSouboru>(soubor);
        } catch (const platform::EChybaSouboru &e) {
            throw Chyba(QString::fromStdString(e.what()));
        }
    }

    void Zacni()
    {
        if (!painter_.begin(&pdf_))
            throw Chyba("nelze vytvořit dokument");
    }

    std::string soubor_;
    TVlastnostiPdf vlastnosti_;
    std::unique_ptr<platform::TZapisSouboru> zapis_;
    TVystupPdf vystup_;
    QPdfWriter pdf_;
    QPainter painter_;   // ended before the writer and the file go
};

// The pen last given to the painter: a new one only when its colour or width change. A text
// needs only the colour.
class TPero {
public:
    explicit TPero(QPainter &painter) : painter_(painter) {}

    void Nastav(std::uint32_t barva, double sirka)
    {
        if (platne_ && barva == barva_ && sirka == sirka_)
            return;
        QPen pero(Barva(barva));
        pero.setWidthF(sirka);
        pero.setCapStyle(Qt::FlatCap);
        pero.setJoinStyle(Qt::MiterJoin);
        painter_.setPen(pero);
        platne_ = true;
        barva_ = barva;
        sirka_ = sirka;
    }

    void NastavBarvu(std::uint32_t barva) { Nastav(barva, platne_ ? sirka_ : 0); }

private:
    QPainter &painter_;
    bool platne_ = false;
    std::uint32_t barva_ = 0;
    double sirka_ = 0;
};

// A text too long for its box is drawn no smaller than this share of its font size.
constexpr double NejmensiZmenseni = 0.6;

// Draws the lines one under another inside misto, each of the given width, aligned as the
// object says.
void VykresliRadky(QPainter &painter, const TPrvek &p, const QRectF &misto,
                   const QFontMetricsF &fm, const QStringList &radky,
                   const std::vector<double> &sirky)
{
    const double vyskaRadku = fm.lineSpacing();
    const double vyskaBloku = double(radky.size() - 1) * vyskaRadku + fm.height();
    double y = misto.top();
    if (p.SvisleZarovnani == TSvisleZarovnani::Stred)
        y += (misto.height() - vyskaBloku) / 2;
    else if (p.SvisleZarovnani == TSvisleZarovnani::Dole)
        y += misto.height() - vyskaBloku;
    for (qsizetype i = 0; i < radky.size(); ++i) {
        double x = misto.left();
        if (p.Zarovnani == TZarovnani::Stred)
            x += (misto.width() - sirky[std::size_t(i)]) / 2;
        else if (p.Zarovnani == TZarovnani::Vpravo)
            x += misto.width() - sirky[std::size_t(i)];
        painter.drawText(QPointF(x, y + fm.ascent()), radky[i]);
        y += vyskaRadku;
    }
}

// Draws a text object's text inside its box, never past it: a text too long for the box is
// wrapped when the object wraps, then drawn smaller (when the object allows it, down to
// NejmensiZmenseni of its size), and what still does not fit is shortened and ends with "…".
// A box that stretches holds the lines the layout made for it: they are drawn as they are, only
// smaller where this device measures a line wider. The painter holds the object's font and
// pen; it holds them again on return.
void VykresliText(QPainter &painter, const TPrvek &p, const QRectF &obdelnik, double k)
{
    const QRectF misto = VnitrekPole(p, obdelnik, k);
    const QString text = BezMezerNaKonci(QString::fromStdString(p.Text));
    const QFont puvodni = painter.font();
    const bool natahnout = p.DlouhyText == TDlouhyText::Natahnout;
    const bool zalamovat = p.Zalamovat && !natahnout;

    // Most texts are one line that fits: measured once and drawn as they are.
    if (!zalamovat && !text.contains(QLatin1Char('\n'))) {
        const QFontMetricsF fm(puvodni, painter.device());
        const double sirka = SirkaTextu(fm, text);
        if (sirka <= misto.width() && RadkuVPoli(misto.height(), fm, k) > 0) {
            VykresliRadky(painter, p, misto, fm, {text}, {sirka});
            return;
        }
    }

    const double nejmensi = puvodni.pointSizeF() * NejmensiZmenseni;
    QFont pismo = puvodni;
    QStringList radky;
    std::optional<QFontMetricsF> fm;
    qsizetype radkuVPoli = 1;
    for (;;) {
        fm.emplace(pismo, painter.device());
        radkuVPoli = RadkuVPoli(misto.height(), *fm, k);
        // Only the lines that fit and the next one matter: a long text is not wrapped whole.
        radky = RadkyTextu(
            text, [&](const QString &s) { return SirkaTextu(*fm, s); }, misto.width(),
            zalamovat, natahnout ? std::numeric_limits<qsizetype>::max() : radkuVPoli + 1);
        if (natahnout)
            radkuVPoli = std::max(radkuVPoli, radky.size());
        double nejsirsi = 0;
        for (const QString &r : std::as_const(radky))
            nejsirsi = std::max(nejsirsi, SirkaTextu(*fm, BezMezerNaKonci(r)));
        const bool vejde = radky.size() <= radkuVPoli && nejsirsi <= misto.width();
        if (vejde || p.DlouhyText == TDlouhyText::Zkratit || pismo.pointSizeF() <= nejmensi)
            break;
        // Lines that are only too wide shrink in proportion to their width; wrapped lines that
        // are too many a step at a time.
        double podil = 0.95;
        if (radky.size() <= radkuVPoli)
            podil = std::min(0.99, misto.width() / nejsirsi);
        pismo.setPointSizeF(std::max(nejmensi, pismo.pointSizeF() * podil));
    }
    // A box lower than one line even at the smallest size holds no text.
    if (radkuVPoli == 0)
        return;
    ZkratRadky(radky, radkuVPoli, *fm, misto.width());
    std::vector<double> sirky;
    for (QString &r : radky) {
        r = ZkratText(*fm, BezMezerNaKonci(r), misto.width());
        sirky.push_back(SirkaTextu(*fm, r));
    }
    if (pismo != puvodni)
        painter.setFont(pismo);
    VykresliRadky(painter, p, misto, *fm, radky, sirky);
    if (pismo != puvodni)
        painter.setFont(puvodni);
}

} // namespace

void VykresliStranu(QPainter &painter, const TStrana &strana, double dpi, const TPrubeh &prubeh)
{
    const double k = dpi / 25.4;
    std::optional<TPismo> pismo;
    // The painter's state comes back also when the drawing is stopped.
    struct TStavPainteru {
        QPainter &Painter;
        explicit TStavPainteru(QPainter &painter) : Painter(painter) { Painter.save(); }
        ~TStavPainteru() { Painter.restore(); }
    } stav(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setBrush(Qt::NoBrush);
    TPero pero(painter);
    for (const TPrvek &p : strana.Prvky) {
        if (prubeh.Prerusit && prubeh.Prerusit())
            throw EPrerusenaSestava("Kreslení stran bylo přerušeno.");
        const QRectF obdelnik(p.X * k, p.Y * k, p.Sirka * k, p.Vyska * k);
        switch (p.Druh) {
        case TPrvek::TDruh::Cara:
            pero.Nastav(p.Barva, p.Tloustka * k);
            painter.drawLine(QPointF(p.X * k, p.Y * k),
                             QPointF((p.X + p.Sirka) * k, (p.Y + p.Vyska) * k));
            break;
        case TPrvek::TDruh::Obdelnik:
            pero.Nastav(p.Barva, p.Tloustka * k);
            painter.drawRect(obdelnik);
            break;
        case TPrvek::TDruh::Text: {
            if (pismo != p.Pismo) {
                painter.setFont(PismoPrvku(p.Pismo));
                pismo = p.Pismo;
            }
            if (!p.Text.empty()) {
                pero.NastavBarvu(p.Barva);
                VykresliText(painter, p, obdelnik, k);
            }
            const TRamecek &r = p.Ramecek;
            if (r.Levy || r.Horni || r.Pravy || r.Dolni)
                pero.Nastav(p.Barva, r.Tloustka * k);
            if (r.Levy && r.Horni && r.Pravy && r.Dolni) {
                painter.drawRect(obdelnik);
            } else {
                if (r.Levy)
                    painter.drawLine(obdelnik.topLeft(), obdelnik.bottomLeft());
                if (r.Horni)
                    painter.drawLine(obdelnik.topLeft(), obdelnik.topRight());
                if (r.Pravy)
                    painter.drawLine(obdelnik.topRight(), obdelnik.bottomRight());
                if (r.Dolni)
                    painter.drawLine(obdelnik.bottomLeft(), obdelnik.bottomRight());
            }
            break;
        }
        }
    }
}

void UlozPdf(const TPripravenaSestava &sestava, const std::string &soubor,
             const TVlastnostiPdf &vlastnosti, const TPrubeh &prubeh)
{
    TSouborPdf pdf(soubor, vlastnosti);
    for (const TStrana &s : sestava.Strany)
        pdf.Strana(s, prubeh);
    pdf.Dokonci();
}

void PripravDoPdf(const TSestava &sestava, const std::string &soubor,
                  const TVlastnostiPdf &vlastnosti, const TPrubeh &prubeh)
{
    TSouborPdf pdf(soubor, vlastnosti);
    sestava.Priprav([&](const TStrana &s) { pdf.Strana(s, prubeh); }, prubeh);
    pdf.Dokonci();
}

} // namespace report
