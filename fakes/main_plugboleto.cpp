// fake-plugboleto: the fake slip-registration service as a program, for the demo: the API and
// the print-download host on two free loopback ports written to their port files; one line per
// request (method and path; never a header, which carries the token).
#include "FakePlugBoleto.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {
// Writes the port as decimal text, replacing the file's earlier content; false if it cannot open
// the file or writes nothing.
bool gravaPortaPlug(const QString& arquivo, quint16 porta) {
    QFile f(arquivo);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(QByteArray::number(porta)) > 0;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fake-plugboleto"));
    QCommandLineParser linha;
    linha.setApplicationDescription(QStringLiteral("Fake slip-registration service on 127.0.0.1."));
    linha.addHelpOption();
    const QCommandLineOption api(QStringLiteral("api-port-file"), QStringLiteral("Write the API's port here."),
                                 QStringLiteral("file"));
    const QCommandLineOption download(QStringLiteral("download-port-file"),
                                      QStringLiteral("Write the print download's port here."), QStringLiteral("file"));
    const QCommandLineOption token(QStringLiteral("token"), QStringLiteral("The software house's token it accepts."),
                                   QStringLiteral("hex"));
    linha.addOptions({api, download, token});
    linha.process(app);

    // Both listeners get the same shared EstadoPlugBoleto, so the token set just below applies to
    // each of them.
    auto estado = std::make_shared<brexa::fakes::EstadoPlugBoleto>();
    // The hex text is stored as Latin-1 bytes. Without --token, tokenSh keeps whatever
    // EstadoPlugBoleto starts with.
    if (linha.isSet(token)) estado->tokenSh = linha.value(token).toLatin1();
    // Two instances of one class: only their ports and log tags tell the API and the download host
    // apart.
    brexa::fakes::FakePlugBoleto fakeApi(estado), fakeDownload(estado);
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    // If either cannot listen, the program exits with status 1 before any port file exists.
    if (fakeApi.inicia() == 0 || fakeDownload.inicia() == 0) {
        erros << "fake-plugboleto: cannot listen" << Qt::endl;
        return 1;
    }
    // Short-circuits on the first failed write; an unset option is skipped.
    if ((linha.isSet(api) && !gravaPortaPlug(linha.value(api), fakeApi.porta())) ||
        (linha.isSet(download) && !gravaPortaPlug(linha.value(download), fakeDownload.porta()))) {
        erros << "fake-plugboleto: cannot write the port files" << Qt::endl;
        return 1;
    }
    // One printer per service, tag first; saida outlives every connection because main returns
    // only after exec().
    const auto mostra = [&saida](const char* quem) {
        return [&saida, quem](const brexa::fakes::RequisicaoRegistrada& r) {
            saida << quem << ' ' << r.metodo << ' ' << r.caminho << Qt::endl;
        };
    };
    QObject::connect(&fakeApi, &brexa::fakes::FakeManagerEdoc::requisicaoRecebida, &app, mostra("api"));
    QObject::connect(&fakeDownload, &brexa::fakes::FakeManagerEdoc::requisicaoRecebida, &app, mostra("download"));
    // Its return value is the exit status.
    return app.exec();
}
