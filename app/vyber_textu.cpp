#include "vyber_textu.h"

#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QWidget>

namespace vybertextu {

namespace {

bool JeEdit(const QObject *o)
{
    if (qobject_cast<const QDateTimeEdit *>(o))
        return false;
    if (qobject_cast<const QAbstractSpinBox *>(o))
        return true;
    // The line edit inside a spin box belongs to the spin box.
    return qobject_cast<const QLineEdit *>(o) && !qobject_cast<QAbstractSpinBox *>(o->parent());
}

// Selects after the widget's own handling of the event, which may move the cursor.
void VyberVse(QObject *edit)
{
    QMetaObject::invokeMethod(edit, "selectAll", Qt::QueuedConnection);
}

class TVyberTextu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o == parent()) {
            for (QWidget *w : static_cast<QWidget *>(o)->findChildren<QWidget *>())
                if (JeEdit(w))
                    VyberVse(w);
        } else if (e->type() == QEvent::FocusIn && o != parent()) {
            const Qt::FocusReason duvod = static_cast<QFocusEvent *>(e)->reason();
            if (duvod == Qt::TabFocusReason || duvod == Qt::BacktabFocusReason
                || duvod == Qt::ShortcutFocusReason)
                VyberVse(o);
        }
        return false;
    }
};

} // namespace

void VybiratCelyText(QWidget &dialog)
{
    auto *filtr = new TVyberTextu(&dialog);
    dialog.installEventFilter(filtr);
    for (QWidget *w : dialog.findChildren<QWidget *>())
        if (JeEdit(w))
            w->installEventFilter(filtr);
}

} // namespace vybertextu
