#pragma once
// Answers a modal dialog from a test: the step runs once a modal window of class T is up.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

template <class T> void quandoAbrir(std::function<void(T*)> passo) {
    auto* relogio = new QTimer;
    relogio->setInterval(5);
    QObject::connect(relogio, &QTimer::timeout, [relogio, passo] {
        auto* janela = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!janela || !janela->isVisible()) return;
        relogio->stop();
        relogio->deleteLater();
        passo(janela);
        // A step that failed half-way must not leave the test waiting on the dialog.
        if (janela->isVisible()) static_cast<QDialog*>(janela)->QDialog::done(QDialog::Rejected);
    });
    relogio->start();
}
