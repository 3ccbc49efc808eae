/*
 * Turns a parameter row into serial settings for the bar-code reader, splits the port's byte
 * stream into CR LF terminated packets, and maps a bank code and modality to the object name of
 * the edit that receives a scan. AplicaParametrosLeitor runs before the port is opened,
 * SeparadorPacotes keeps the unfinished tail between reads, and AlvoPacoteLeitor is consulted once
 * per packet.
 */
#include "LeitorCodBar.h"

namespace brexa::banking {

namespace {
// Linear, case-insensitive scan of the keys; a missing column yields an invalid QVariant, so
// toString gives an empty string and toInt gives 0.
QVariant coluna(const QVariantMap& linha, const char* nome) {
    for (auto it = linha.cbegin(); it != linha.cend(); ++it)
        if (it.key().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return it.value();
    return {};
}
} // namespace

void AplicaParametrosLeitor(ConfigLeitor& c, const QVariantMap& linha) {
    // The port is always replaced, even with an empty string when the column is absent.
    c.porta = coluna(linha, "porta_leitor").toString();
    const int baud = coluna(linha, "bits_segundos_leitor").toInt();
    if (baud == 2400 || baud == 4800 || baud == 9600 || baud == 14400 || baud == 19200 || baud == 38400)
        c.baud = baud;
    const int dados = coluna(linha, "bits_dados_leitor").toInt();
    if (dados >= 5 && dados <= 8) c.bitsDados = dados;
    const QString parada = coluna(linha, "bits_parada_leitor").toString();
    bool ok = false;
    const double p = parada.toDouble(&ok);
    // Only text that parses to 1 or 1.5 selects one or one and a half stop bits; anything else,
    // including a missing column, becomes two.
    c.parada = ok && p == 1.0   ? ConfigLeitor::Parada::Um
               : ok && p == 1.5 ? ConfigLeitor::Parada::UmEMeio
                                : ConfigLeitor::Parada::Dois;
    const QString paridade = coluna(linha, "paridade_leitor").toString();
    // Unknown or missing parity text becomes space parity rather than keeping the old value.
    c.paridade = paridade == u"Nenhum"  ? ConfigLeitor::Paridade::Nenhuma
                 : paridade == u"Par"   ? ConfigLeitor::Paridade::Par
                 : paridade == u"Ímpar" ? ConfigLeitor::Paridade::Impar
                 : paridade == u"Marca" ? ConfigLeitor::Paridade::Marca
                                        : ConfigLeitor::Paridade::Espaco;
    const QString fluxo = coluna(linha, "controle_fluxo_leitor").toString();
    if (fluxo == u"Nenhum")
        c.fluxo = ConfigLeitor::Fluxo::Nenhum;
    else if (fluxo == u"Hardware")
        c.fluxo = ConfigLeitor::Fluxo::Hardware;
    else if (fluxo == u"Software")
        c.fluxo = ConfigLeitor::Fluxo::Software;
}

QStringList SeparadorPacotes::recebe(const QByteArray& bytes) {
    QStringList pacotes;
    m_pendente += bytes;
    // Example: pending 123 CR LF 45 yields the packet 123 and keeps 45; a later 6 CR LF completes
    // 456. Two CR LF in a row give an empty packet.
    for (qsizetype fim = m_pendente.indexOf("\r\n"); fim >= 0; fim = m_pendente.indexOf("\r\n")) {
        pacotes << QString::fromLatin1(m_pendente.left(fim));
        m_pendente.remove(0, fim + 2);
    }
    // Noise without an end of line is dropped.
    if (m_pendente.size() > kMaximo) m_pendente.clear();
    return pacotes;
}

const char* AlvoPacoteLeitor(int banco, const QString& modalidade, const QString& leiautePagfor) {
    // Only modality "11" picks the alternative edit; bank 237 with a layout other than CNAB 240
    // ignores the modality.
    const bool conta = modalidade == u"11";
    switch (banco) {
    case 1:
        return "edtCodBarBB";
    case 33:
        return conta ? "edtCodBarraSantanderCtaTriComCodigoBarra" : "edtCodBarSantander";
    case 41:
        return conta ? "EdtCodBarraBanrisulCtaTriComCodigoBarra" : "edtBanrisulCodBarraTT";
    case 237:
        if (leiautePagfor != u"CNAB 240") return "ed_Codigo_Barra";
        return conta ? "edtCodBarraBradescoCtaTriComCodigoBarra" : "edtCodBarBradesco";
    case 341:
        return "edtCodBarItau";
    case 356:
        return "edtCodBarReal";
    case 399:
        return "edtCodBarHSBC";
    case 409:
        return "edtCodBarUnb";
    case 637:
        return conta ? "EdtCodBarraSofisaCtaTriComCodigoBarra" : "edtSofisaCodBarraTT";
    case 745:
        return "edtCodBarCtb";
    case 756:
        return conta ? "EdtCodBarraSicoobCtaTriComCodigoBarra" : "EdtCodBarraSicoob";
    default:
        return nullptr;
    }
}

} // namespace brexa::banking
