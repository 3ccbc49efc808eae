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

// Answers each modal window of class T that comes up while the object lives: the step runs once
// the window is up, and a window the step left open is closed. Gone with its scope, so a window
// that never opened leaves nothing waiting for the next case.
template <class T> class AoAbrir {
public:
    explicit AoAbrir(std::function<void(T*)> passo) : m_passo(std::move(passo)) {
        m_relogio.setInterval(5);
        QObject::connect(&m_relogio, &QTimer::timeout, [this] {
            auto* janela = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!janela || !janela->isVisible() || janela == m_ultima) return;
            m_ultima = janela;
            ++m_vezes;
            m_passo(janela);
            if (janela->isVisible()) static_cast<QDialog*>(janela)->QDialog::done(QDialog::Rejected);
            m_ultima = nullptr;
        });
        m_relogio.start();
    }
    // How many windows came up.
    int vezes() const { return m_vezes; }

private:
    std::function<void(T*)> m_passo;
    QTimer m_relogio;
    T* m_ultima = nullptr;
    int m_vezes = 0;
};
