// fake-edoc-manager: the fake e-document manager as a program, for the demo and for trying the
// module by hand. It answers from a script file and prints one line per request (method and
// path; never the cookie, which holds the password).
#include "FakeManagerEdoc.h"
#include "NFSeFake.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fake-edoc-manager"));
    QCommandLineParser linha;
    linha.setApplicationDescription(QStringLiteral("Fake e-document manager on 127.0.0.1."));
    linha.addHelpOption();
    // The default "0" lets the system pick a free port; --port-file is how a caller learns which
    // port was picked.
    const QCommandLineOption porta(QStringLiteral("port"),
                                   QStringLiteral("Port to listen on (0: a free one)."), QStringLiteral("N"),
                                   QStringLiteral("0"));
    const QCommandLineOption roteiro(
        QStringLiteral("script"), QStringLiteral("Script of canned answers (JSON)."), QStringLiteral("file"));
    const QCommandLineOption arquivoPorta(QStringLiteral("port-file"),
                                          QStringLiteral("Write the port listened on to this file."),
                                          QStringLiteral("file"));
    const QCommandLineOption baseNFSe(QStringLiteral("nfse-db"),
                                      QStringLiteral("libpq settings of the NFS-e service's own database."),
                                      QStringLiteral("conninfo"));
    const QCommandLineOption rejeitaNFSe(QStringLiteral("nfse-rejeita"),
                                         QStringLiteral("The town returns no key: the RPS come back rejected."));
    linha.addOptions({porta, roteiro, arquivoPorta, baseNFSe, rejeitaNFSe});
    linha.process(app);

    QTextStream saida(stdout);
    QTextStream erros(stderr);
    brexa::fakes::FakeManagerEdoc fake;
    // The script loads before listening, and failure exits with code 2. A failed open leaves erro
    // empty, so the file's own error text is printed instead.
    if (linha.isSet(roteiro)) {
        QFile f(linha.value(roteiro));
        QString erro;
        if (!f.open(QIODevice::ReadOnly) || !fake.carregaRoteiro(f.readAll(), &erro)) {
            erros << "fake-edoc-manager: script " << f.fileName() << ": "
                  << (erro.isEmpty() ? f.errorString() : erro) << Qt::endl;
            return 2;
        }
    }
    // The NFS-e database is optional. --nfse-rejeita only takes effect together with --nfse-db and
    // is otherwise ignored.
    if (linha.isSet(baseNFSe)) {
        QString erro;
        if (!fake.nfse().conecta(linha.value(baseNFSe), &erro)) {
            erros << "fake-edoc-manager: NFS-e database: " << erro << Qt::endl;
            return 2;
        }
        if (linha.isSet(rejeitaNFSe)) fake.nfse().desfechoPadrao = QStringLiteral("REJEITADA");
    }
    bool ok = false;
    const int numero = linha.value(porta).toInt(&ok);
    // The conditions short-circuit, so inicia is only called with a valid port. A returned port of
    // 0 counts as failure, and the exit code is 1.
    if (!ok || numero < 0 || numero > 65535 || fake.inicia(quint16(numero)) == 0) {
        erros << "fake-edoc-manager: cannot listen on port " << linha.value(porta) << Qt::endl;
        return 1;
    }
    // The file is written only after listening has begun, so a reader that finds it can connect at
    // once. It holds the real port even when 0 was asked.
    if (linha.isSet(arquivoPorta)) {
        QFile f(linha.value(arquivoPorta));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(QByteArray::number(fake.porta())) < 0) {
            erros << "fake-edoc-manager: cannot write " << f.fileName() << Qt::endl;
            return 1;
        }
    }
    // Each request prints only its method and path.
    QObject::connect(&fake, &brexa::fakes::FakeManagerEdoc::requisicaoRecebida, &app,
                     [&saida](const brexa::fakes::RequisicaoRegistrada& r) {
                         saida << r.metodo << ' ' << r.caminho << Qt::endl;
                     });
    saida << "fake-edoc-manager: listening on " << fake.base() << Qt::endl;
    // The event loop runs until the application quits; its result is the exit code.
    return app.exec();
}
