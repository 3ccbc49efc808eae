<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
    <context>
        <name>QObject</name>
        <message>
            <source>  Recibo</source>
            <translation>  Recibo</translation>
        </message>
        <message>
            <source>Valor Recebido</source>
            <translation>Valor Recibido</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Filial</source>
            <translation>Sucursal</translation>
        </message>
        <message>
            <source>Inscr. Est.</source>
            <translation>Inscr. Est.</translation>
        </message>
        <message>
            <source>CNPJ</source>
            <translation>CNPJ</translation>
        </message>
        <message>
            <source>Fone/Fax</source>
            <translation>Tel./Fax</translation>
        </message>
        <message>
            <source>DECLARO, para os devidos fins de direito, ter recebido da firma</source>
            <translation>DECLARO, para los debidos fines de derecho, haber recibido de la firma</translation>
        </message>
        <message>
            <source>a importância líquida de R$</source>
            <translation>el importe líquido de R$</translation>
        </message>
        <message>
            <source>referente ao pagamento do(s):</source>
            <translation>referente al pago de:</translation>
        </message>
        <message>
            <source>Título(s):</source>
            <translation>Título(s):</translation>
        </message>
        <message>
            <source>Emissão(ões):</source>
            <translation>Emisión(es):</translation>
        </message>
        <message>
            <source>Assinatura</source>
            <translation>Firma</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>CPF/CNPJ:</source>
            <translation>CPF/CNPJ:</translation>
        </message>
        <message>
            <source>Endereço</source>
            <translation>Dirección</translation>
        </message>
        <message>
            <source>Cidade</source>
            <translation>Ciudad</translation>
        </message>
        <message>
            <source>O relatório não tem os dados &quot;%1&quot; do sub-detalhe &quot;%2&quot;.</source>
            <translation>El informe no tiene los datos &quot;%1&quot; del subdetalle &quot;%2&quot;.</translation>
        </message>
        <message>
            <source>bandas de sub-detalhe ficam em &quot;subDetails&quot;</source>
            <translation>las bandas de subdetalle van en &quot;subDetails&quot;</translation>
        </message>
        <message>
            <source>faltam os dados do sub-detalhe</source>
            <translation>faltan los datos del subdetalle</translation>
        </message>
    </context>
    <context>
        <name>Extenso</name>
        <message>
            <source>O valor %1 é maior do que o valor por extenso admite.</source>
            <translation>El valor %1 es mayor de lo que admite el valor en letras.</translation>
        </message>
    </context>
    <context>
        <name>brexa::payables::TF_Titulo_Pagar</name>
        <message>
            <source>Teste</source>
            <translation>Prueba</translation>
        </message>
    </context>
    <context>
        <name>Recibos</name>
        <message>
            <source>referente ao pagamento parcial do(s):</source>
            <translation>referente al pago parcial de:</translation>
        </message>
        <message>
            <source>referente ao pagamento final do(s):</source>
            <translation>referente al pago final de:</translation>
        </message>
        <message>
            <source>referente ao pagamento total do(s):</source>
            <translation>referente al pago total de:</translation>
        </message>
        <message>
            <source>Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. </source>
            <translation>Por ser verdad, firmo el presente recibo, otorgando amplia, general e irrevocable liquidación, sin nada más que recibir. </translation>
        </message>
        <message>
            <source>Por ser verdade, firmo o presente recibo. </source>
            <translation>Por ser verdad, firmo el presente recibo. </translation>
        </message>
    </context>
    <context>
        <name>brexa::payables::TF_Titulo_Pagar_DataPagamento</name>
        <message>
            <source>Informe a data</source>
            <translation>Informe la fecha</translation>
        </message>
        <message>
            <source>Data Pagamento</source>
            <translation>Fecha de Pago</translation>
        </message>
        <message>
            <source>Informe uma data válida !</source>
            <translation>¡Informe una fecha válida!</translation>
        </message>
        <message>
            <source>Recibo de Pagamento</source>
            <translation>Recibo de Pago</translation>
        </message>
        <message>
            <source>R E C I B O</source>
            <translation>R E C I B O</translation>
        </message>
        <message>
            <source>VALOR .....................</source>
            <translation>VALOR .....................</translation>
        </message>
        <message>
            <source>ACRÉSCIMOS..........</source>
            <translation>RECARGOS............</translation>
        </message>
        <message>
            <source>DESCONTOS...........</source>
            <translation>DESCUENTOS..........</translation>
        </message>
        <message>
            <source>LÍQUIDO...................</source>
            <translation>LÍQUIDO...................</translation>
        </message>
        <message>
            <source>A Importância de :</source>
            <translation>El Importe de :</translation>
        </message>
        <message>
            <source>Referente a:</source>
            <translation>Referente a:</translation>
        </message>
        <message>
            <source>BANCO</source>
            <translation>BANCO</translation>
        </message>
        <message>
            <source>AGENCIA</source>
            <translation>AGENCIA</translation>
        </message>
        <message>
            <source>C/ CORRENTE</source>
            <translation>C/ CORRIENTE</translation>
        </message>
        <message>
            <source>CNPJ/CPF:</source>
            <translation>CNPJ/CPF:</translation>
        </message>
        <message>
            <source>FONE:</source>
            <translation>TEL.:</translation>
        </message>
        <message>
            <source>1ª Via</source>
            <translation>1ª Copia</translation>
        </message>
        <message>
            <source>2ª Via</source>
            <translation>2ª Copia</translation>
        </message>
        <message>
            <source>Através das formas de pagamento:</source>
            <translation>Mediante las formas de pago:</translation>
        </message>
        <message>
            <source>Observações:</source>
            <translation>Observaciones:</translation>
        </message>
        <message>
            <source>Vencimento(s):</source>
            <translation>Vencimiento(s):</translation>
        </message>
        <message>
            <source>referente ao pagamento do(s):</source>
            <translation>referente al pago de:</translation>
        </message>
        <message>
            <source>Valor Recebido</source>
            <translation>Valor Recibido</translation>
        </message>
        <message>
            <source>DECLARO, para os devidos fins de direito, ter recebido da empresa</source>
            <translation>DECLARO, para los debidos fines de derecho, haber recibido de la empresa</translation>
        </message>
        <message>
            <source>Inscrição Estadual</source>
            <translation>Inscripción Estatal</translation>
        </message>
        <message>
            <source>CNPJ</source>
            <translation>CNPJ</translation>
        </message>
        <message>
            <source>a importância líquida de R$</source>
            <translation>el importe líquido de R$</translation>
        </message>
        <message>
            <source>Título(s):</source>
            <translation>Título(s):</translation>
        </message>
        <message>
            <source>Data de Emissão:</source>
            <translation>Fecha de Emisión:</translation>
        </message>
        <message>
            <source>Observação:</source>
            <translation>Observación:</translation>
        </message>
        <message>
            <source>Através das formas de Pagamento:</source>
            <translation>Mediante las formas de Pago:</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>O campo &quot;%1&quot; do recibo de %2 (%3) passa do que o recibo imprime: nada foi impresso.</source>
            <translation>El campo &quot;%1&quot; del recibo de %2 (%3) excede lo que el recibo imprime: no se imprimió nada.</translation>
        </message>
        <message>
            <source>ATENÇÃO: É necessário selecionar o(s) Título(s) !</source>
            <translation>ATENCIÓN: ¡Es necesario seleccionar el(los) Título(s)!</translation>
        </message>
        <message>
            <source>Os títulos marcados não puderam ser passados ao recibo, e nada foi impresso:
%1</source>
            <translation>Los títulos marcados no pudieron pasarse al recibo, y no se imprimió nada:
%1</translation>
        </message>
        <message>
            <source>Não existe Pagamento nesta data!</source>
            <translation>¡No existe Pago en esta fecha!</translation>
        </message>
        <message>
            <source>Não existe pagamento para o título %1!</source>
            <translation>¡No existe pago para el título %1!</translation>
        </message>
    </context>
</TS>
