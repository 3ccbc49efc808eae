// The payment-instruction editor's serial bar-code reader: configured from the station's
// parameters on every showing, each line it reads placed into the entry edit of the modality
// bank's tab, and the LEDs and labels that follow the port.
#include "TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "LeitorCodBar.h"
#include "U_BREXA.h"

#include "base/Abort.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/fieldlink.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QToolButton>

#include <stdexcept>

#include <sys/stat.h>

namespace brexa::banking {

namespace {

// The pages with a reader LED and its label.
const char* const kPaginasLeitor[] = {"TabSheet_terceiro",
                                      "TabSheet2",
                                      "TabDupBancariaBB",
                                      "TabDupBancariaReal",
                                      "TabDupBancariaUnb",
                                      "TabDupBancariaCtb",
                                      "TabDupBancariaItau",
                                      "TabDupBancariaSantander",
                                      "TabDupBancariaBradesco",
                                      "TbSDupBancariaSicoob",
                                      "tabSofisaTT",
                                      "tabBanrisulTT",
                                      "TabContasTributosComCodigoBarrasSantander",
                                      "TabContasTributosComCodigoBarras",
                                      "TbSContasTributosComCodigoBarrasSicoob"};

// Only a serial device of this station: a character device under /dev, never another path.
bool dispositivoSerial(const QString& porta) {
    // Rejecting "/../" keeps the path under /dev; stat then requires an existing character device,
    // so the default COM2 of ConfigLeitor is refused until a /dev path is configured.
    if (!porta.startsWith(QLatin1String("/dev/")) || porta.contains(QLatin1String("/../"))) return false;
    struct stat s {};
    return ::stat(porta.toLocal8Bit().constData(), &s) == 0 && S_ISCHR(s.st_mode);
}

void aplica(QSerialPort& p, const ConfigLeitor& c) {
    // Both checks run before any port property changes; the short exception texts are never shown,
    // because callers catch std::exception and react the same way to each.
    if (!dispositivoSerial(c.porta)) throw std::runtime_error("porta");
    // The serial ports of this platform have no one and a half stop bits.
    if (c.parada == ConfigLeitor::Parada::UmEMeio) throw std::runtime_error("1.5");
    p.setPortName(c.porta);
    p.setBaudRate(c.baud);
    // The cast relies on Qt's DataBits values equalling the bit count (5 to 8), the only range
    // AplicaParametrosLeitor and the dialog allow.
    p.setDataBits(QSerialPort::DataBits(c.bitsDados));
    p.setStopBits(c.parada == ConfigLeitor::Parada::Um ? QSerialPort::OneStop : QSerialPort::TwoStop);
    using P = ConfigLeitor::Paridade;
    p.setParity(c.paridade == P::Nenhuma ? QSerialPort::NoParity
                : c.paridade == P::Par   ? QSerialPort::EvenParity
                : c.paridade == P::Impar ? QSerialPort::OddParity
                : c.paridade == P::Marca ? QSerialPort::MarkParity
                                         : QSerialPort::SpaceParity);
    p.setFlowControl(c.fluxo == ConfigLeitor::Fluxo::Nenhum     ? QSerialPort::NoFlowControl
                     : c.fluxo == ConfigLeitor::Fluxo::Hardware ? QSerialPort::HardwareControl
                                                                : QSerialPort::SoftwareControl);
    // Opened read-only because the reader only sends; opening an already open port fails, so
    // callers close it first.
    if (!p.open(QIODevice::ReadOnly)) throw std::runtime_error("open");
}

} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::montaLeitor() {
    // The port is parented to the form; the splitter and the config are created here and must
    // exist before any readyRead or ConfiguraLeitorCodBar call.
    ComPortLeitor = new QSerialPort(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    m_separador = std::make_unique<SeparadorPacotes>();
    m_configLeitor = std::make_unique<ConfigLeitor>();
    connect(ComPortLeitor, &QSerialPort::readyRead, this, [this] {
        // All available bytes are drained at once, and each complete line is passed through guard
        // separately.
        for (const QString& p : m_separador->recebe(ComPortLeitor->readAll()))
            guard([&] { ComDataPacketLeitorPacket(p); });
    });
    connect(ComPortLeitor, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // A resource error on an open port closes it so the LEDs turn dark; other errors leave the
        // port as it is.
        if (e == QSerialPort::ResourceError && ComPortLeitor->isOpen()) {
            ComPortLeitor->close();
            ledsLeitor();
        }
    });
    for (const char* nome : kPaginasLeitor) {
        QWidget* p = pagina(QString::fromLatin1(nome));
        // Pages that pagina does not find are skipped, so their LED and label are never created
        // and the findChild lookups in ledsLeitor simply miss them.
        if (!p) continue;
        auto* led = new QLabel(p);
        led->setObjectName(QStringLiteral("ComLed_") + QString::fromLatin1(nome));
        led->setFixedSize(12, 12);
        p->layout()->addWidget(led);
        // The first page starts with the inactive text and the others with the plain name, until a
        // state change rewrites all labels.
        auto* r = new QLabel(QLatin1String(nome) == QLatin1String("TabSheet_terceiro")
                                 ? tr("Leitor CodBar desativado")
                                 : tr("Leitor CodBar"),
                             p);
        r->setObjectName(QStringLiteral("lblLeitor_") + QString::fromLatin1(nome));
        p->layout()->addWidget(r);
    }
    // With false only the LED colours are set, so the initial label texts above stay.
    ledsLeitor(false);
    connect(B_Leitor, &QToolButton::clicked, this, [this] { guard([this] { B_LeitorClick(); }); });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ledsLeitor(bool mudou) {
    const bool ligado = ComPortLeitor && ComPortLeitor->isOpen();
    for (const char* nome : kPaginasLeitor) {
        if (auto* led = findChild<QLabel*>(QStringLiteral("ComLed_") + QString::fromLatin1(nome)))
            led->setStyleSheet(ligado ? QStringLiteral("background: #00c000; border-radius: 6px;")
                                      : QStringLiteral("background: #004000; border-radius: 6px;"));
        // Labels are rewritten only when mudou is true; the calls in this file that pass no
        // argument rely on the declared default.
        if (!mudou) continue;
        if (auto* r = findChild<QLabel*>(QStringLiteral("lblLeitor_") + QString::fromLatin1(nome)))
            r->setText(ligado ? tr("Leitor CodBar ativado") : tr("Leitor CodBar desativado"));
    }
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::leitorConectado() const {
    return ComPortLeitor && ComPortLeitor->isOpen();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLeitorCodBar() {
    const bool estava = leitorConectado();
    // Closing first lets aplica apply the new settings and reopen, since opening an open port
    // would fail.
    if (estava) ComPortLeitor->close();
    db::Query q(QStringLiteral("Data_Base"));
    q.setSQL(QStringLiteral("SELECT /*PRG #6018 */ * FROM brexa_pcp.parametro_balanca\n"
                            " WHERE codigo_empresa = :codigo_empresa\n"
                            "   AND estacao        = :estacao"));
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(core::EmpresaAtual().toInt());
    // The station name is compared upper-cased, so the stored estacao values must be upper case to
    // match.
    q.paramByName(QStringLiteral("estacao")).setValue(NomeMaquinaCliente().toUpper());
    q.open();
    // With no parameter row the port stays closed and the previous settings are not reapplied; the
    // LEDs need updating only if the port was open before.
    if (q.eof()) {
        if (estava) ledsLeitor();
        return;
    }
    QVariantMap linha;
    // Columns go in under their database names; AplicaParametrosLeitor looks them up without
    // regard to case.
    for (int i = 0; i < q.fieldCount(); ++i)
        linha.insert(q.field(i).fieldName(), q.field(i).value());
    AplicaParametrosLeitor(*m_configLeitor, linha);
    try {
        aplica(*ComPortLeitor, *m_configLeitor);
    } catch (const std::exception&) {
        MessageDlg(tr("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações "
                      "no cadastro "
                      "de parâmetros ou no botão \"Leitor\" desta Tela!"),
                   MsgDlgType::Error, MsgDlgBtn::OK);
    }
    // Runs after success or failure, so the LEDs and labels always show whether aplica managed to
    // open the port.
    ledsLeitor();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString& pacote) {
    // Trimming removes spaces or stray control characters left around the code after the CR LF
    // split.
    const QString texto = pacote.trimmed();
    if (!MainTable || !MainTable->active()) return;
    const db::Field& b = MainTable->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    // A null bank becomes 0, which AlvoPacoteLeitor maps to no edit, producing the warning below.
    const char* alvo = AlvoPacoteLeitor(b.isNull() ? 0 : int(b.asInteger()), modalidade(), leiaute_pagfor);
    if (!alvo) {
        MessageDlg(tr("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"), MsgDlgType::Error,
                   MsgDlgBtn::OK);
        return;
    }
    auto* e = findChild<QLineEdit*>(QString::fromLatin1(alvo));
    // A bill edit holds the row's bar code: the scan goes into the row, checked when the clerk
    // leaves the edit.
    widgets::FieldLink* l = widgets::FieldLink::of(e);
    // A field-linked edit is written through its field and only while the record is being edited;
    // otherwise the scan is dropped without a message. Unlinked edits get the text directly.
    if (l && l->field()) {
        if (editando()) l->field()->setAsString(texto);
    } else {
        e->setText(texto);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick() {
    // Closing before the dialog keeps the reader off while it is shown and lets the settings below
    // be applied to a closed port.
    if (leitorConectado()) ComPortLeitor->close();
    // The setup: the ports this station lists and the other settings of the reader.
    QDialog d(this);
    d.setObjectName(QStringLiteral("F_ConfiguraLeitor"));
    d.setWindowTitle(tr("Leitor CodBar"));
    auto* f = new QFormLayout(&d);
    auto* porta = new QComboBox(&d);
    porta->setObjectName(QStringLiteral("cbPorta"));
    // Editable, so a path that QSerialPortInfo does not list can be typed; aplica still checks it.
    porta->setEditable(true);
    for (const QSerialPortInfo& i : QSerialPortInfo::availablePorts())
        porta->addItem(i.systemLocation());
    porta->setCurrentText(m_configLeitor->porta);
    f->addRow(tr("Porta"), porta);
    auto* baud = new QComboBox(&d);
    baud->setObjectName(QStringLiteral("cbBaud"));
    for (int b : {2400, 4800, 9600, 14400, 19200, 38400})
        baud->addItem(QString::number(b), b);
    // The stored rate always comes from these same six values, so findData finds it.
    baud->setCurrentIndex(baud->findData(m_configLeitor->baud));
    f->addRow(tr("Bits por segundo"), baud);
    auto* dados = new QComboBox(&d);
    dados->setObjectName(QStringLiteral("cbDados"));
    for (int b : {5, 6, 7, 8})
        dados->addItem(QString::number(b), b);
    dados->setCurrentIndex(dados->findData(m_configLeitor->bitsDados));
    f->addRow(tr("Bits de dados"), dados);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    f->addRow(botoes);
    connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // Only port, rate and data bits are edited here; stop bits, parity and flow control keep the
    // values from the parameters.
    if (d.exec() == QDialog::Accepted) {
        m_configLeitor->porta = porta->currentText();
        m_configLeitor->baud = baud->currentData().toInt();
        m_configLeitor->bitsDados = dados->currentData().toInt();
    }
    try {
        // The reopen is tried even after Cancel, with the unchanged settings; a failure is silent
        // and the LEDs stay dark.
        if (!leitorConectado()) aplica(*ComPortLeitor, *m_configLeitor);
    } catch (const std::exception&) {
    }
    ledsLeitor();
}

} // namespace brexa::banking
