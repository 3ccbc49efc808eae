#include "bankslips/bancos/gbcnab.h"
#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco104 {
public:
    static QString GetNomeBanco() { return QStringLiteral("Caixa Econ. Federal"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) { return M11(Campo(nossoNumero(t), 17), 9); }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const TgbCedente& c = t.Cedente;
        const QString n = Campo(nossoNumero(t), 17);
        const QString beneficiario = c.Cedente7posicoes
                                         ? Campo(c.CodigoCedente, 7)
                                         : Campo(c.CodigoCedente, 6) + Campo(c.DigitoCodigoCedente, 1);
        // N1 (modality) and N2 (issuer) of the 17-digit nosso número go between its sequence groups.
        const QString chave = beneficiario + n.mid(2, 3) + n.at(0) + n.mid(5, 3) + n.at(1) + n.mid(8, 9);
        return chave + M11(chave, 9);
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const TgbCedente& c = t.Cedente;
        const auto& conta = c.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') +
                               Campo(c.CodigoCedente, c.Cedente7posicoes ? 7 : 6) + QLatin1Char('-') +
                               c.DigitoCodigoCedente;
        nossoNumeroTexto = Campo(t.NossoNumero, 17) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = CampoEsquerda(t.Carteira, 2);
        especie = Especie(t.EspecieDocumento);
        usoBanco = conta.UsoBanco.trimmed();
    }

    // CNAB 240 or 400, by the collection's layout (remittance) or the first line's width (return).
    static bool GerarRemessa(TgbCobranca& c, QStringList& r) { return cnab::GerarRemessa104(c, r); }
    static bool LerRetorno(TgbCobranca& c, const QStringList& r) { return cnab::LerRetorno104(c, r); }

private:
    static QString nossoNumero(const TgbTitulo& t) {
        return NossoNumeroValidado(t, QStringLiteral("104"), 17);
    }

    static QString Especie(TEspecieDocumento e) {
        switch (e) {
        case edApoliceSeguro:
            return QStringLiteral("AP");
        case edCheque:
            return QStringLiteral("CH");
        case edDuplicataMercantil:
            return QStringLiteral("DM");
        case edDuplicataMercantialIndicacao:
            return QStringLiteral("DMI");
        case edDuplicataRural:
            return QStringLiteral("DR");
        case edDuplicataServico:
            return QStringLiteral("DS");
        case edDuplicataServicoIndicacao:
            return QStringLiteral("DSI");
        case edFatura:
            return QStringLiteral("FAT");
        case edLetraCambio:
            return QStringLiteral("LC");
        case edMensalidadeEscolar:
            return QStringLiteral("ME");
        case edNotaCreditoComercial:
            return QStringLiteral("NCC");
        case edNotaCreditoExportacao:
            return QStringLiteral("NCE");
        case edNotaCreditoIndustrial:
            return QStringLiteral("NCI");
        case edNotaCreditoRural:
            return QStringLiteral("NCR");
        case edNotaDebito:
            return QStringLiteral("ND");
        case edNotaPromissoria:
            return QStringLiteral("NP");
        case edNotaPromissoriaRural:
            return QStringLiteral("NPR");
        case edNotaSeguro:
            return QStringLiteral("NS");
        case edParcelaConsorcio:
            return QStringLiteral("PC");
        case edRecibo:
            return QStringLiteral("RC");
        case edTriplicataMercantil:
            return QStringLiteral("TM");
        case edTriplicataServico:
            return QStringLiteral("TS");
        default:
            return QString();
        }
    }
};

} // namespace

void RegistrarTgbBanco104(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("104"), RegraDe<TgbBanco104>(QStringLiteral("TgbBanco104")));
}

} // namespace brexa::bankslips::regras
