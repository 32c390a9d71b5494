#pragma once
// The set-up that the program's forms repeat: the window flags of a fixed dialog, a command
// connected through the application object, and the behaviour of the edits.

#include "aplikace.h"

#include "common/qt/dialogy.h"
#include "common/qt/obrazovka.h"

#include <QObject>
#include <QWidget>

#include <utility>

namespace formular {

using obrazovka::PevnyDialog;

// Runs the handler as a command of the application object whenever the signal comes: what it
// throws is shown in the error dialog and the form goes on.
template <class TVysilac, class TSignal, class TObsluha>
void Prikaz(TVysilac *vysilac, TSignal signal, QObject *kontext, TObsluha obsluha)
{
    QObject::connect(vysilac, signal, kontext,
                     [obsluha = std::move(obsluha)] { aplikace::Proved(obsluha); });
}

// The edits as the desktop's users expect them (see dialogy): the whole text selected on entry,
// the wheel changing only the edit that has the focus. Called at the end of a constructor.
inline void PripravEdity(QWidget &formular)
{
    dialogy::VyberTextPriVstupu(&formular);
    dialogy::KoleckoJenSFokusem(&formular);
}

} // namespace formular
