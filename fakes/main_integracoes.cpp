// fake-integracoes: the fake integration hub, card checkout, trip monitoring and traceability
// service as a program, for the demo. Each
// listens on a free loopback port written to its port file; one line per request (method and
// path; never a header, which may carry credentials).
#include "FakeIntegracoes.h"
#include "FakeMonitoramento.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {
// Writes the port as decimal text with no newline and replaces whatever the file held before. It
// returns false if the file cannot be opened or no byte is written; for example, port 41235
// becomes the five bytes "41235".
bool gravaPorta(const QString& arquivo, quint16 porta) {
    QFile f(arquivo);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(QByteArray::number(porta)) > 0;
}
} // namespace

int main(int argc, char** argv) {
    // The application object has to exist first: process() reads its arguments, and the four
    // listeners answer only while exec() runs its event loop.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fake-integracoes"));
    QCommandLineParser linha;
    linha.setApplicationDescription(QStringLiteral("Fake integration hub and card checkout on 127.0.0.1."));
    linha.addHelpOption();
    // Each option takes a file path. An unset option only means that service's port is not written
    // anywhere; the service still listens.
    const QCommandLineOption hub(QStringLiteral("hub-port-file"), QStringLiteral("Write the hub's port here."),
                                 QStringLiteral("file"));
    const QCommandLineOption checkout(QStringLiteral("checkout-port-file"),
                                      QStringLiteral("Write the checkout's port here."), QStringLiteral("file"));
    const QCommandLineOption monitoramento(QStringLiteral("monitoramento-port-file"),
                                           QStringLiteral("Write the trip monitoring's port here."),
                                           QStringLiteral("file"));
    const QCommandLineOption rastreio(QStringLiteral("safetrace-port-file"),
                                      QStringLiteral("Write the traceability service's port here."),
                                      QStringLiteral("file"));
    linha.addOptions({hub, checkout, monitoramento, rastreio});
    // QCommandLineParser::process answers --help itself and ends the program on an unknown option,
    // so nothing below runs in those cases.
    linha.process(app);

    QTextStream saida(stdout);
    QTextStream erros(stderr);
    brexa::fakes::FakeHubIntegracao fakeHub;
    // The hub answers POST /webhooks/reclassificacao with a fixed JSON acknowledgement and asks
    // for no cookie. The rule is added before inicia(), so it is in place for the first request.
    brexa::fakes::RegraFake aceita;
    aceita.metodo = "POST";
    aceita.caminho = "/webhooks/reclassificacao";
    aceita.exigeCookie = false;
    aceita.resposta.tipo = "application/json";
    aceita.resposta.corpo = R"({"status":"OK","message":"Reclassificação recebida"})";
    fakeHub.adicionaRegra(aceita);
    brexa::fakes::FakeCheckout fakeCheckout;
    brexa::fakes::FakeCheckout::Pedido autorizado;
    // Order ORD-1001 is registered with its unitPrice kept as text, and link lnk-demo-1 lists only
    // that order.
    autorizado.unitPrice = "15075";
    fakeCheckout.definePedido(QStringLiteral("ORD-1001"), autorizado);
    fakeCheckout.defineLink(QStringLiteral("lnk-demo-1"), {QStringLiteral("ORD-1001")});
    // Any login is accepted; every trip gets the next number, every order a receipt.
    brexa::fakes::FakeMonitoramento fakeMonitoramento;
    brexa::fakes::FakeLeitorCarnes fakeRastreio;
    // inicia() returning 0 counts as a failure to listen. Any one failure ends the program with
    // status 1 before a single port file is written.
    if (fakeHub.inicia() == 0 || fakeCheckout.inicia() == 0 || fakeMonitoramento.inicia() == 0 ||
        fakeRastreio.inicia() == 0) {
        erros << "fake-integracoes: cannot listen" << Qt::endl;
        return 1;
    }
    // The || chain stops at the first failed write, so later port files are not written; unset
    // options are skipped.
    if ((linha.isSet(hub) && !gravaPorta(linha.value(hub), fakeHub.porta())) ||
        (linha.isSet(checkout) && !gravaPorta(linha.value(checkout), fakeCheckout.porta())) ||
        (linha.isSet(monitoramento) && !gravaPorta(linha.value(monitoramento), fakeMonitoramento.porta())) ||
        (linha.isSet(rastreio) && !gravaPorta(linha.value(rastreio), fakeRastreio.porta()))) {
        erros << "fake-integracoes: cannot write the port files" << Qt::endl;
        return 1;
    }
    // mostra builds one printer per service that prints its tag, then the method and the path. It
    // captures saida by reference, and saida lives until exec() returns.
    const auto mostra = [&saida](const char* quem) {
        return [&saida, quem](const brexa::fakes::RequisicaoRegistrada& r) {
            saida << quem << ' ' << r.metodo << ' ' << r.caminho << Qt::endl;
        };
    };
    // The signal is taken from FakeManagerEdoc for every fake. &app is the context object, so each
    // printer runs in the application's thread.
    QObject::connect(&fakeHub, &brexa::fakes::FakeManagerEdoc::requisicaoRecebida, &app, mostra("hub"));
    QObject::connect(&fakeCheckout, &brexa::fakes::FakeManagerEdoc::requisicaoRecebida, &app, mostra("checkout"));
    QObject::connect(&fakeMonitoramento, &brexa::fakes::FakeManagerEdoc::requisicaoRecebida, &app,
                     mostra("monitoramento"));
    QObject::connect(&fakeRastreio, &brexa::fakes::FakeManagerEdoc::requisicaoRecebida, &app, mostra("safetrace"));
    // Printed once, only after all four listen, so each base() shown is already reachable.
    saida << "fake-integracoes: hub on " << fakeHub.base() << ", checkout on " << fakeCheckout.base()
          << ", trip monitoring on " << fakeMonitoramento.base() << ", traceability on " << fakeRastreio.base()
          << Qt::endl;
    // Runs until the application quits; the loop's result becomes the exit status.
    return app.exec();
}
