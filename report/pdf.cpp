#include "report/pdf.h"

#include "report/sestava.h"

#include "platform/zapis_souboru.h"

#include <algorithm>
#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <optional>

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
// points to it and to the previous cross-reference section.
std::optional<QByteArray> SVlastnostmi(QByteArray pdf, const TVlastnostiPdf &v)
{
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (trailer < 0 || startxref < trailer)
        return std::nullopt;
    const QByteArray slovnik = pdf.mid(trailer, startxref - trailer);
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
    const QByteArray predchozi = pdf.mid(startxref + 9).trimmed().split('\n').value(0).trimmed();
    if (!ok || koren.isEmpty() || predchozi.isEmpty())
        return std::nullopt;

    if (!pdf.endsWith('\n'))
        pdf += '\n';
    const qsizetype objekt = pdf.size();
    pdf += QByteArray::number(velikost) + " 0 obj\n<<\n/Title " + TextPdf(v.Titulek)
           + "\n/Author " + TextPdf(v.Autor) + "\n/Producer " + TextPdf(v.Producent)
           + "\n/CreationDate (D:"
           + QDateTime::currentDateTime().toString("yyyyMMddHHmmss").toLatin1()
           + ")\n>>\nendobj\n";
    const qsizetype xref = pdf.size();
    pdf += "xref\n" + QByteArray::number(velikost) + " 1\n"
           + QByteArray::number(objekt).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<<\n/Size " + QByteArray::number(velikost + 1) + "\n/Root " + koren
           + "\n/Info " + QByteArray::number(velikost) + " 0 R\n/Prev " + predchozi
           + "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace

void VykresliStranu(QPainter &painter, const TStrana &strana, double dpi)
{
    const double k = dpi / 25.4;
    std::optional<TPismo> pismo;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const TPrvek &p : strana.Prvky) {
        const QRectF obdelnik(p.X * k, p.Y * k, p.Sirka * k, p.Vyska * k);
        QPen pero(Barva(p.Barva));
        pero.setWidthF(p.Tloustka * k);
        pero.setCapStyle(Qt::FlatCap);
        switch (p.Druh) {
        case TPrvek::TDruh::Cara:
            painter.setPen(pero);
            painter.drawLine(QPointF(p.X * k, p.Y * k),
                             QPointF((p.X + p.Sirka) * k, (p.Y + p.Vyska) * k));
            break;
        case TPrvek::TDruh::Obdelnik:
            painter.setPen(pero);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(obdelnik);
            break;
        case TPrvek::TDruh::Text: {
            if (!pismo || pismo->Rodina != p.Pismo.Rodina || pismo->Velikost != p.Pismo.Velikost
                || pismo->Tucne != p.Pismo.Tucne || pismo->Kurziva != p.Pismo.Kurziva) {
                QFont f(QString::fromStdString(p.Pismo.Rodina));
                f.setPointSizeF(p.Pismo.Velikost);
                f.setBold(p.Pismo.Tucne);
                f.setItalic(p.Pismo.Kurziva);
                painter.setFont(f);
                pismo = p.Pismo;
            }
            if (!p.Text.empty()) {
                int zarovnani = 0;
                switch (p.Zarovnani) {
                case TZarovnani::Vlevo: zarovnani |= Qt::AlignLeft; break;
                case TZarovnani::Stred: zarovnani |= Qt::AlignHCenter; break;
                case TZarovnani::Vpravo: zarovnani |= Qt::AlignRight; break;
                }
                switch (p.SvisleZarovnani) {
                case TSvisleZarovnani::Nahore: zarovnani |= Qt::AlignTop; break;
                case TSvisleZarovnani::Stred: zarovnani |= Qt::AlignVCenter; break;
                case TSvisleZarovnani::Dole: zarovnani |= Qt::AlignBottom; break;
                }
                if (p.Zalamovat)
                    zarovnani |= Qt::TextWordWrap;
                painter.setPen(Barva(p.Barva));
                // Half a millimetre of space inside the box on the left and right.
                painter.drawText(obdelnik.adjusted(0.5 * k, 0, -0.5 * k, 0), zarovnani,
                                 QString::fromStdString(p.Text));
            }
            const TRamecek &r = p.Ramecek;
            if (r.Levy || r.Horni || r.Pravy || r.Dolni) {
                QPen ramecek(Barva(p.Barva));
                ramecek.setWidthF(r.Tloustka * k);
                painter.setPen(ramecek);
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
    painter.restore();
}

void UlozPdf(const TPripravenaSestava &sestava, const std::string &soubor,
             const TVlastnostiPdf &vlastnosti)
{
    const auto chyba = [&](const QString &duvod) {
        return EChybaSestavy("Soubor PDF \"" + soubor + "\" nelze zapsat: " + duvod.toStdString()
                             + ".");
    };
    constexpr int dpi = 600;
    QByteArray data;
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(dpi);
        pdf.setTitle(QString::fromStdString(vlastnosti.Titulek));
        pdf.setCreator(QString::fromStdString(vlastnosti.Producent));
        auto rozmer = [&](const TStrana &s) {
            pdf.setPageLayout(QPageLayout(
                QPageSize(QSizeF(std::min(s.SirkaMm, s.VyskaMm), std::max(s.SirkaMm, s.VyskaMm)),
                      QPageSize::Millimeter),
                s.SirkaMm > s.VyskaMm ? QPageLayout::Landscape : QPageLayout::Portrait,
                QMarginsF(0, 0, 0, 0)));
        };
        if (!sestava.Strany.empty())
            rozmer(sestava.Strany.front());
        QPainter painter;
        if (!painter.begin(&pdf))
            throw chyba("nelze vytvořit dokument");
        for (std::size_t i = 0; i < sestava.Strany.size(); ++i) {
            if (i > 0) {
                rozmer(sestava.Strany[i]);
                pdf.newPage();
            }
            VykresliStranu(painter, sestava.Strany[i], dpi);
        }
        painter.end();
    }
    const std::optional<QByteArray> hotovo = SVlastnostmi(std::move(data), vlastnosti);
    if (!hotovo)
        throw chyba("nečekaná podoba dokumentu");
    try {
        platform::ZapisSoubor(soubor, std::string(hotovo->constData(), std::size_t(hotovo->size())));
    } catch (const platform::EChybaSouboru &e) {
        throw chyba(QString::fromUtf8(e.what()));
    }
}

} // namespace report
