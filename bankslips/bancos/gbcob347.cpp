#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco347 : public ArquivosIndisponiveis<TgbBanco347> {
public:
    static QString codigo() { return QStringLiteral("347"); }
    static QString GetNomeBanco() { return QStringLiteral("SUDAMERIS"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) {
        return M11(Campo(t.Carteira, 2) + Campo(nossoNumero(t), 6), 9);
    }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const QString nn = Campo(nossoNumero(t), 13);
        return agenciaCedente(t) + digitao(t, nn) + nn;
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        const QString nn = Campo(t.NossoNumero, 13);
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('.') +
                               Campo(t.Cedente.CodigoCedente, 7) + QLatin1Char('.') + digitao(t, nn);
        nossoNumeroTexto = nn;
        carteira = CampoEsquerda(t.Carteira, 2);
        switch (t.EspecieDocumento) {
        case edDuplicataMercantil:
        case edDuplicataMercantialIndicacao:
            especie = QStringLiteral("01");
            break;
        case edDuplicataServico:
        case edDuplicataServicoIndicacao:
            especie = QStringLiteral("08");
            break;
        case edNotaSeguro:
            especie = QStringLiteral("03");
            break;
        case edRecibo:
            especie = QStringLiteral("05");
            break;
        default:
            especie.clear();
            break;
        }
        usoBanco = conta.UsoBanco.trimmed();
    }

private:
    static QString nossoNumero(const TgbTitulo& t) { return NossoNumeroValidado(t, codigo(), 13); }
    static QString agenciaCedente(const TgbTitulo& t) {
        return Campo(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Campo(t.Cedente.CodigoCedente, 7);
    }
    static QString digitao(const TgbTitulo& t, const QString& nn13) { return M10(nn13 + agenciaCedente(t)); }
};

} // namespace

void RegistrarTgbBanco347(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("347"), RegraDe<TgbBanco347>(QStringLiteral("TgbBanco347")));
}

} // namespace brexa::bankslips::regras
