#pragma once
// The dialog that chooses another accounting period: it lists the period files of the program
// folder, and the command opens the one chosen with Ok.

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class Totevrit;
}
class QStandardItemModel;

class Totevrit : public QDialog {
    Q_OBJECT

public:
    // AdresarProgramu ends with the path separator.
    Totevrit(const std::string &adresarProgramu, QWidget *parent = nullptr);
    ~Totevrit() override;

    // The file name (without its folder) of the current row; empty when the list is empty.
    const std::string &VybranySoubor() const { return vybranySoubor_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void NactiSoubory();
    void DataSource1DataChange();
    void DBGrid1DblClick();

    std::unique_ptr<Ui::Totevrit> ui_;
    QStandardItemModel *MDataset1;
    std::string adresarProgramu_;
    std::string vybranySoubor_;
};
