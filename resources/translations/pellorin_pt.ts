<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Restart Required</source>
        <translation>Reinício necessário</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>O aplicativo precisa ser reiniciado para aplicar totalmente a mudança de idioma.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Send Logs to Developer</source>
        <translation>Enviar registros ao desenvolvedor</translation>
    </message>
    <message>
        <source>No log files yet - enable Debug Logging first.</source>
        <translation>Ainda não há arquivos de registro: ative primeiro o registro de depuração.</translation>
    </message>
    <message>
        <source>Show Browser Extension</source>
        <translation>Mostrar extensão do navegador</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>Extensão do navegador</translation>
    </message>
    <message>
        <source>Shows the extension&apos;s folder, to load it in your browser&apos;s extension settings</source>
        <translation>Mostra a pasta da extensão para carregá-la nas configurações de extensões do seu navegador</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Debug Logging</source>
        <translation>Registro de depuração</translation>
    </message>
    <message>
        <source>Enable detailed logging for troubleshooting</source>
        <translation>Ativa um registro detalhado para solucionar problemas</translation>
    </message>
    <message>
        <source>Open Logs Folder</source>
        <translation>Abrir pasta de registros</translation>
    </message>
    <message>
        <source>Packs all logs into a ZIP and attaches it to an email</source>
        <translation>Compacta todos os registros em um ZIP e o anexa a um e-mail</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Desenvolvimento</translation>
    </message>
    <message>
        <source>Feedback / Report Issue</source>
        <translation>Comentários / Relatar problema</translation>
    </message>
    <message>
        <source>Opens an email with app and system info prefilled</source>
        <translation>Abre um e-mail já preenchido com informações do aplicativo e do sistema</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Set up the extension in your browser&apos;s extension settings</source>
        <translation>Configure a extensão nas configurações de extensões do seu navegador</translation>
    </message>
    <message>
        <source>Extension is set up for your browser</source>
        <translation>A extensão está configurada no seu navegador</translation>
    </message>
    <message>
        <source>Extension is not set up - load it in your browser&apos;s extension settings</source>
        <translation>A extensão não está configurada: carregue-a nas configurações de extensões do seu navegador</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
</context>
<context>
    <name>AppLifecycleManager</name>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has been undone: your library is as it was before.</source>
        <translation>A substituição da sua biblioteca por um backup foi interrompida. Ela foi desfeita: a sua biblioteca está como antes.</translation>
    </message>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has now been completed; your previous library is in the library&apos;s trash.</source>
        <translation>A substituição da sua biblioteca por um backup foi interrompida. Agora ela foi concluída; a biblioteca anterior está na lixeira da biblioteca.</translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted. It has now been completed.</source>
        <translation>A restauração de um backup na sua biblioteca foi interrompida. Agora ela foi concluída.</translation>
    </message>
    <message>
        <source>A restore of your library was interrupted and cannot be brought to an end (%2). Nothing more was changed; nothing will be cleaned up while its record %1 remains.</source>
        <translation>Uma restauração da sua biblioteca foi interrompida e não pode ser concluída (%2). Nada mais foi alterado; nada será limpo enquanto o registro %1 existir.</translation>
    </message>
    <message numerus="yes">
        <source>The restore of a backup into your library was interrupted after %1 of %n items. Every item of your library is still there; restore the backup again to bring in the rest.</source>
        <translation>
            <numerusform>A restauração de um backup na sua biblioteca foi interrompida após %1 de %n item. Todos os itens da sua biblioteca continuam lá; restaure o backup novamente para trazer o restante.</numerusform>
            <numerusform>A restauração de um backup na sua biblioteca foi interrompida após %1 de %n itens. Todos os itens da sua biblioteca continuam lá; restaure o backup novamente para trazer o restante.</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted before any item was brought in. Every item of your library is still there; restore the backup again to bring its items in.</source>
        <translation>A restauração de um backup na sua biblioteca foi interrompida antes de qualquer item ser trazido. Todos os itens da sua biblioteca continuam lá; restaure o backup novamente para trazer os itens dele.</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsView</name>
    <message>
        <source>Preview:</source>
        <translation>Pré-visualização:</translation>
    </message>
    <message>
        <source>Choose how toolbar buttons are displayed:</source>
        <translation>Escolha como os botões da barra de ferramentas são exibidos:</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>Apenas ícone</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Apenas texto</translation>
    </message>
    <message>
        <source>Icon and Text</source>
        <translation>Ícone e texto</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoritar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lido</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Toolbar Display</source>
        <translation>Exibição da barra de ferramentas</translation>
    </message>
    <message>
        <source>Choose which buttons appear in the toolbar:</source>
        <translation>Escolha quais botões aparecem na barra de ferramentas:</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>Botão Excluir</translation>
    </message>
    <message>
        <source>Show/hide the delete button in the toolbar</source>
        <translation>Mostra ou oculta o botão Excluir na barra de ferramentas</translation>
    </message>
    <message>
        <source>Crawler Button</source>
        <translation>Botão Rastreador</translation>
    </message>
    <message>
        <source>Show/hide the Crawler button in the main window toolbar</source>
        <translation>Mostra ou oculta o botão Rastreador na barra de ferramentas da janela principal</translation>
    </message>
    <message>
        <source>Favorite Button</source>
        <translation>Botão Favoritar</translation>
    </message>
    <message>
        <source>Show/hide the favorite button in the toolbar</source>
        <translation>Mostra ou oculta o botão Favoritar na barra de ferramentas</translation>
    </message>
    <message>
        <source>Mark Read Button</source>
        <translation>Botão Marcar como lido</translation>
    </message>
    <message>
        <source>Show/hide the mark as read/unread button in the toolbar</source>
        <translation>Mostra ou oculta o botão de marcar como lido ou não lido na barra de ferramentas</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>Menu Opções</translation>
    </message>
    <message>
        <source>Show/hide the options menu button in the toolbar. Its export commands are also available under File → Export.</source>
        <translation>Mostra ou oculta o botão do menu Opções na barra de ferramentas. Seus comandos de exportação também estão em Arquivo → Exportar.</translation>
    </message>
    <message>
        <source>Toolbar Button Visibility</source>
        <translation>Botões visíveis na barra de ferramentas</translation>
    </message>
    <message>
        <source>Choose which icons appear in the list view:</source>
        <translation>Escolha quais ícones aparecem na lista:</translation>
    </message>
    <message>
        <source>Show Favorite Icons</source>
        <translation>Mostrar ícones de favorito</translation>
    </message>
    <message>
        <source>Show/hide favorite heart icons in the item list</source>
        <translation>Mostra ou oculta os corações de favorito na lista de itens</translation>
    </message>
    <message>
        <source>Show Read/Unread Indicators</source>
        <translation>Mostrar indicadores de lido/não lido</translation>
    </message>
    <message>
        <source>Show/hide read status indicators in the item list</source>
        <translation>Mostra ou oculta os indicadores de leitura na lista de itens</translation>
    </message>
    <message>
        <source>Show Favicons in List</source>
        <translation>Mostrar favicons na lista</translation>
    </message>
    <message>
        <source>Show/hide website favicons in the item list</source>
        <translation>Mostra ou oculta os favicons dos sites na lista de itens</translation>
    </message>
    <message>
        <source>Show Tags in List</source>
        <translation>Mostrar etiquetas na lista</translation>
    </message>
    <message>
        <source>Show/hide tags in the item list</source>
        <translation>Mostra ou oculta as etiquetas na lista de itens</translation>
    </message>
    <message>
        <source>Show File Sizes in List</source>
        <translation>Mostrar tamanhos de arquivo na lista</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item list view</source>
        <translation>Mostra ou oculta os tamanhos de arquivo na lista de itens</translation>
    </message>
    <message>
        <source>Show File Sizes in Header</source>
        <translation>Mostrar tamanhos de arquivo no cabeçalho</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item detail header</source>
        <translation>Mostra ou oculta os tamanhos de arquivo no cabeçalho de detalhes do item</translation>
    </message>
    <message>
        <source>Example Item Title</source>
        <translation>Título de um item de exemplo</translation>
    </message>
    <message>
        <source>List View Display</source>
        <translation>Exibição da lista</translation>
    </message>
    <message>
        <source>Choose which sections appear in the sidebar:</source>
        <translation>Escolha quais seções aparecem na barra lateral:</translation>
    </message>
    <message>
        <source>Library Section</source>
        <translation>Seção Biblioteca</translation>
    </message>
    <message>
        <source>Show/hide the Library section (Inbox, Recent, All Items, etc.)</source>
        <translation>Mostra ou oculta a seção Biblioteca (Caixa de entrada, Recentes, Todos os itens etc.)</translation>
    </message>
    <message>
        <source>Collections Section</source>
        <translation>Seção Coleções</translation>
    </message>
    <message>
        <source>Show/hide the Collections section</source>
        <translation>Mostra ou oculta a seção Coleções</translation>
    </message>
    <message>
        <source>Tags Section</source>
        <translation>Seção Etiquetas</translation>
    </message>
    <message>
        <source>Show/hide the Tags section</source>
        <translation>Mostra ou oculta a seção Etiquetas</translation>
    </message>
    <message>
        <source>At least one section should be visible</source>
        <translation>Pelo menos uma seção deve ficar visível</translation>
    </message>
    <message>
        <source>Sidebar Visibility</source>
        <translation>Seções visíveis na barra lateral</translation>
    </message>
    <message>
        <source>Archive Section</source>
        <translation>Seção Arquivo</translation>
    </message>
    <message>
        <source>Show/hide the Archive folders section</source>
        <translation>Mostra ou oculta a seção de pastas do Arquivo</translation>
    </message>
</context>
<context>
    <name>ArchivFolderError</name>
    <message>
        <source>The new name is the same as the current name</source>
        <translation>O novo nome é igual ao atual</translation>
    </message>
    <message>
        <source>A folder with this name already exists</source>
        <translation>Já existe uma pasta com este nome</translation>
    </message>
    <message>
        <source>Invalid folder name provided</source>
        <translation>O nome da pasta é inválido</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be renamed or moved</source>
        <translation>A pasta Caixa de entrada não pode ser renomeada nem movida</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be deleted</source>
        <translation>A pasta Caixa de entrada não pode ser excluída</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or one of its subfolders</source>
        <translation>Uma pasta não pode ser movida para dentro de si mesma nem de uma de suas subpastas</translation>
    </message>
    <message>
        <source>The folder is already in this location</source>
        <translation>A pasta já está neste local</translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>Nenhuma biblioteca está carregada</translation>
    </message>
    <message>
        <source>Not a folder of the library&apos;s Archiv: %1</source>
        <translation>Não é uma pasta do Archiv da biblioteca: %1</translation>
    </message>
    <message>
        <source>The items in %1 could not be deleted; the folder was kept</source>
        <translation>Não foi possível excluir os itens de %1; a pasta foi mantida</translation>
    </message>
</context>
<context>
    <name>ArchivFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>Renomear pasta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Renaming folder...</source>
        <translation>Renomeando pasta…</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>ArticleReaderView</name>
    <message>
        <source>Preparing Reader View…</source>
        <translation>Preparando o modo leitor…</translation>
    </message>
    <message>
        <source>The saved content for this page could not be found.</source>
        <translation>O conteúdo salvo desta página não foi encontrado.</translation>
    </message>
    <message>
        <source>There is no saved content to build the reader view from.</source>
        <translation>Não há conteúdo salvo a partir do qual criar o modo leitor.</translation>
    </message>
    <message>
        <source>This page is an overview rather than an article, so Reader mode can&apos;t simplify it.</source>
        <translation>Esta página é uma visão geral, não um artigo, por isso o modo leitor não consegue simplificá-la.</translation>
    </message>
</context>
<context>
    <name>BackForwardControls</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>too many entries: %1</source>
        <translation>entradas demais: %1</translation>
    </message>
    <message>
        <source>not enough free space for %1</source>
        <translation>não há espaço livre suficiente para %1</translation>
    </message>
    <message>
        <source>entry larger than it declares: %1</source>
        <translation>entrada maior do que declara: %1</translation>
    </message>
    <message>
        <source>unsafe entry path: %1</source>
        <translation>caminho de entrada inseguro: %1</translation>
    </message>
    <message>
        <source>no Archiv folder inside</source>
        <translation>nenhuma pasta Archiv dentro</translation>
    </message>
    <message>
        <source>This file is not a valid library backup: %1</source>
        <translation>Este arquivo não é um backup válido da biblioteca: %1</translation>
    </message>
    <message>
        <source>The library is not available.</source>
        <translation>A biblioteca não está disponível.</translation>
    </message>
    <message>
        <source>unpacks to far more than the archive&apos;s size at %1</source>
        <translation>descompacta para muito mais que o tamanho do arquivo em %1</translation>
    </message>
</context>
<context>
    <name>BackupExportControls</name>
    <message>
        <source>Export Library…</source>
        <translation>Exportar biblioteca…</translation>
    </message>
    <message>
        <source>Exports all archived pages and collections as a .zip file.</source>
        <translation>Exporta todas as páginas arquivadas e coleções como um arquivo .zip.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Exportar biblioteca</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>Arquivos ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Backup saved to %1.</source>
        <translation>Backup salvo em %1.</translation>
    </message>
    <message numerus="yes">
        <source>Archiving %1 of %n files…</source>
        <translation>
            <numerusform>Arquivando %1 de %n arquivo…</numerusform>
            <numerusform>Arquivando %1 de %n arquivos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The earlier backup there is unchanged; the new one is kept at %3.</source>
        <translation>Não foi possível salvar o backup em %1: %2. O backup anterior continua intacto; o novo foi mantido em %3.</translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The new backup is kept at %3.</source>
        <translation>Não foi possível salvar o backup em %1: %2. O novo backup foi mantido em %3.</translation>
    </message>
</context>
<context>
    <name>CaptureCoordinator</name>
    <message>
        <source>The library is not open.</source>
        <translation>A biblioteca não está aberta.</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>Capture timed out</source>
        <translation>A captura excedeu o tempo limite</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL inválida</translation>
    </message>
    <message>
        <source>Queue is full - please wait until a capture finishes.</source>
        <translation>A fila está cheia: aguarde o término de uma captura.</translation>
    </message>
    <message>
        <source>The page to replace no longer exists in the library.</source>
        <translation>A página a ser substituída não existe mais na biblioteca.</translation>
    </message>
    <message>
        <source>URL already archived: %1</source>
        <translation>URL já arquivada: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Erro de rede: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Erro do sistema de arquivos: %1</translation>
    </message>
    <message>
        <source>Indexing error: %1</source>
        <translation>Erro de indexação: %1</translation>
    </message>
</context>
<context>
    <name>CaptureErrorView</name>
    <message>
        <source>Capture Failed</source>
        <translation>Falha na captura</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>CaptureNotices</name>
    <message>
        <source>This page is already in your library.</source>
        <translation>Esta página já está na sua biblioteca.</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>“%1” já está na sua biblioteca.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Already in Your Library</source>
        <translation>Já está na sua biblioteca</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture queue was full, so these pages were not saved:</source>
        <translation>A fila de capturas estava cheia, por isso estas páginas não foram salvas:</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Capture Queue Full</source>
        <translation>Fila de capturas cheia</translation>
    </message>
</context>
<context>
    <name>CaptureOutput</name>
    <message>
        <source>The Markdown conversion is not available</source>
        <translation>A conversão para Markdown não está disponível</translation>
    </message>
    <message>
        <source>The library store is closed</source>
        <translation>O repositório da biblioteca está fechado</translation>
    </message>
</context>
<context>
    <name>CaptureProgressView</name>
    <message>
        <source>Capturing...</source>
        <translation>Capturando…</translation>
    </message>
</context>
<context>
    <name>CaptureQueueRow</name>
    <message>
        <source>Completed</source>
        <translation>Concluída</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Aguardando…</translation>
    </message>
    <message>
        <source>Already archived</source>
        <translation>Já arquivada</translation>
    </message>
    <message>
        <source>Consent wall detected - &quot;Fix&quot; uses saved cookies, &quot;Open Browser&quot; lets you accept them.</source>
        <translation>Tela de consentimento detectada: “Corrigir” usa os cookies salvos e “Abrir navegador” permite aceitá-los.</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Salvar duplicata</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corrigir</translation>
    </message>
    <message>
        <source>Retry using saved cookies</source>
        <translation>Tentar novamente com os cookies salvos</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>Abrir navegador</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Cancel capture</source>
        <translation>Cancelar captura</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Remover da fila</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>CaptureRun</name>
    <message>
        <source>The library store was closed during the capture</source>
        <translation>O repositório da biblioteca foi fechado durante a captura</translation>
    </message>
    <message>
        <source>No capture engine is available</source>
        <translation>Nenhum mecanismo de captura está disponível</translation>
    </message>
</context>
<context>
    <name>CaptureRunError</name>
    <message>
        <source>Capture cancelled</source>
        <translation>Captura cancelada</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsView</name>
    <message>
        <source>Image Storage</source>
        <translation>Armazenamento de imagens</translation>
    </message>
    <message>
        <source>Separate Files</source>
        <translation>Arquivos separados</translation>
    </message>
    <message>
        <source>One HTML File</source>
        <translation>Um único arquivo HTML</translation>
    </message>
    <message>
        <source>Saves snapshot.html as a self-extracting archive, about half the size</source>
        <translation>Salva o snapshot.html como um arquivo autoextraível com cerca de metade do tamanho</translation>
    </message>
    <message>
        <source>The saved page is stored as a self-extracting archive (gzip). It opens normally in the app and in browsers, but the file is not readable as plain HTML in a text editor. Turn this off or use File → Export as HTML for a plain file.</source>
        <translation>A página salva é armazenada como um arquivo autoextraível (gzip). Ela abre normalmente no aplicativo e nos navegadores, mas o arquivo não pode ser lido como HTML simples em um editor de texto. Desative esta opção ou use Arquivo → Exportar como HTML para obter um arquivo simples.</translation>
    </message>
    <message>
        <source>Archive Format</source>
        <translation>Formato de arquivamento</translation>
    </message>
    <message>
        <source>Save duplicates without asking</source>
        <translation>Salvar duplicatas sem perguntar</translation>
    </message>
    <message>
        <source>Skip the warning when a page is already in your library</source>
        <translation>Pula o aviso quando uma página já está na sua biblioteca</translation>
    </message>
    <message>
        <source>When you save a page that is already in your library, it is saved again as a duplicate right away instead of showing a warning.</source>
        <translation>Quando você salva uma página que já está na sua biblioteca, ela é salva de novo como duplicata na hora, em vez de exibir um aviso.</translation>
    </message>
    <message>
        <source>Collapse empty ad slots</source>
        <translation>Recolher espaços de anúncio vazios</translation>
    </message>
    <message>
        <source>Blank ad boxes are hidden in the saved page</source>
        <translation>Os quadros de anúncio vazios são ocultados na página salva</translation>
    </message>
    <message>
        <source>Hides advertising containers that stay empty in the saved page (they otherwise appear as blank boxes).</source>
        <translation>Oculta os contêineres de anúncio que ficam vazios na página salva (do contrário, eles aparecem como quadros em branco).</translation>
    </message>
    <message>
        <source>Skip hidden page elements</source>
        <translation>Ignorar elementos ocultos da página</translation>
    </message>
    <message>
        <source>Smaller archives: hidden variants and their images are left out</source>
        <translation>Arquivos menores: variantes ocultas e suas imagens ficam de fora</translation>
    </message>
    <message>
        <source>Leaves out elements the page hides (display:none) together with their images, as the SingleFile browser extension does by default. Pages archived with scripts keep everything, because their scripts may reveal hidden content offline.</source>
        <translation>Deixa de fora os elementos que a página oculta (display:none), junto com suas imagens, como a extensão de navegador SingleFile faz por padrão. Páginas arquivadas com scripts mantêm tudo, porque seus scripts podem revelar conteúdo oculto offline.</translation>
    </message>
    <message>
        <source>URL from Clipboard (Ctrl+Shift+V)</source>
        <translation>URL da área de transferência (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Show Quick Capture with URL pre-filled</source>
        <translation>Abrir a Captura rápida com a URL</translation>
    </message>
    <message>
        <source>Save immediately to Inbox</source>
        <translation>Salvar direto na Caixa de entrada</translation>
    </message>
    <message>
        <source>Choose what happens when you press Ctrl+Shift+V with a URL in the clipboard.</source>
        <translation>Escolha o que acontece ao pressionar Ctrl+Shift+V com uma URL na área de transferência.</translation>
    </message>
    <message>
        <source>Capture Behavior</source>
        <translation>Comportamento da captura</translation>
    </message>
    <message>
        <source>Always use saved cookies</source>
        <translation>Sempre usar os cookies salvos</translation>
    </message>
    <message>
        <source>When capturing directly into inbox via Ctrl+Shift+V. Note: some sites like Reddit may produce archives up to 3× larger with cookies enabled.</source>
        <translation>Ao capturar direto na Caixa de entrada com Ctrl+Shift+V. Observação: alguns sites, como o Reddit, podem gerar arquivos até 3× maiores com os cookies ativados.</translation>
    </message>
    <message>
        <source>JavaScript &amp; compatibility improvements for animations</source>
        <translation>Melhorias de JavaScript e de compatibilidade com animações</translation>
    </message>
    <message>
        <source>Keeps scripts and reveals scroll-animated content</source>
        <translation>Mantém os scripts e revela o conteúdo animado por rolagem</translation>
    </message>
    <message>
        <source>For Quick URL captures into the inbox: keeps the page&apos;s scripts in the archive and reveals scroll-animated content while capturing, so animation-heavy pages are saved completely. Archives get larger; features that need the original server won&apos;t work offline. Saved pages still display without scripts unless enabled per item.</source>
        <translation>Para capturas com URL rápida na Caixa de entrada: mantém os scripts da página no arquivo e revela o conteúdo animado por rolagem durante a captura, para que páginas com muitas animações sejam salvas por completo. Os arquivos ficam maiores, e recursos que dependem do servidor original não funcionarão offline. As páginas salvas continuam sendo exibidas sem scripts, a menos que sejam ativados por item.</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Abrir todos os comentários do Reddit</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>Carregar todas as conversas de comentários recolhidas antes de salvar</translation>
    </message>
    <message>
        <source>For Reddit links saved directly to the Inbox: expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Also sets the default for the checkbox in the Quick Capture window. Capturing takes longer.</source>
        <translation>Para links do Reddit salvos direto na Caixa de entrada: expande todos os comentários recolhidos e carrega cada conversa de “more replies” antes de salvar, para que a discussão completa seja arquivada. Também define o padrão da caixa de seleção na janela Captura rápida. A captura demora mais.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Remover imagens</translation>
    </message>
    <message>
        <source>Removes all images from pages captured directly into the Inbox. Use the size limit to keep small images such as icons.</source>
        <translation>Remove todas as imagens das páginas capturadas direto na Caixa de entrada. Use o limite de tamanho para manter imagens pequenas, como ícones.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Salvar apenas como Markdown</translation>
    </message>
    <message>
        <source>Stores only a Markdown version of the article text and its images; the saved HTML page is not kept. Saved pages can be converted later from their context menu. Combinable with &quot;Remove images&quot;.</source>
        <translation>Armazena apenas uma versão em Markdown do texto do artigo e de suas imagens; a página HTML salva não é mantida. As páginas salvas podem ser convertidas depois pelo menu de contexto. Pode ser combinado com “Remover imagens”.</translation>
    </message>
    <message>
        <source>Quick URL Captures</source>
        <translation>Capturas com URL rápida</translation>
    </message>
    <message>
        <source>Applies to pages captured straight to the Inbox via Ctrl+Shift+V. The Quick Capture window offers the same options per page.</source>
        <translation>Vale para páginas capturadas direto na Caixa de entrada com Ctrl+Shift+V. A janela Captura rápida oferece as mesmas opções por página.</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>Abrir navegador</translation>
    </message>
    <message>
        <source>Sign in to websites and store their cookies</source>
        <translation>Entre em sites e armazene os cookies deles</translation>
    </message>
    <message>
        <source>Cookie Manager</source>
        <translation>Gerenciador de cookies</translation>
    </message>
    <message>
        <source>Review and delete saved cookies</source>
        <translation>Revise e exclua os cookies salvos</translation>
    </message>
    <message>
        <source>Website Login</source>
        <translation>Login em sites</translation>
    </message>
    <message>
        <source>Log into websites so their cookies are available for captures with &quot;Use saved cookies&quot; enabled.</source>
        <translation>Entre em sites para que os cookies deles fiquem disponíveis nas capturas com “Cookies salvos” ativado.</translation>
    </message>
    <message>
        <source>Allow crawling external domains</source>
        <translation>Permitir rastrear domínios externos</translation>
    </message>
    <message>
        <source>Unlocks a per-crawl option to follow external links</source>
        <translation>Libera uma opção por rastreamento para seguir links externos</translation>
    </message>
    <message>
        <source>By default the crawler stays on the start page&apos;s domain. Unlock this to make an &quot;allow external domains&quot; option available per crawl. Use with care - following external links can make crawls very large.</source>
        <translation>Por padrão, o rastreador fica no domínio da página inicial. Libere esta opção para que “Permitir domínios externos” fique disponível em cada rastreamento. Use com cuidado: seguir links externos pode deixar os rastreamentos muito grandes.</translation>
    </message>
    <message>
        <source>Hide crawl folders in sidebar</source>
        <translation>Ocultar pastas de rastreamento na barra lateral</translation>
    </message>
    <message>
        <source>The crawl still appears as a single row in the item list</source>
        <translation>O rastreamento continua aparecendo como uma única linha na lista de itens</translation>
    </message>
    <message>
        <source>Each crawl stores its pages in its own subfolder. Hide these folders to keep the sidebar tidy - the crawl still appears as a single row in the item list.</source>
        <translation>Cada rastreamento armazena suas páginas em uma subpasta própria. Oculte essas pastas para manter a barra lateral organizada: o rastreamento continua aparecendo como uma única linha na lista de itens.</translation>
    </message>
    <message>
        <source>Respect robots.txt</source>
        <translation>Respeitar o robots.txt</translation>
    </message>
    <message>
        <source>Skips pages that a site&apos;s robots.txt asks crawlers not to fetch.</source>
        <translation>Ignora as páginas que o robots.txt de um site pede que os rastreadores não busquem.</translation>
    </message>
    <message>
        <source>Applies to the static download engine. The browser engine always captures one page at a time.</source>
        <translation>Vale para o mecanismo de download estático. O mecanismo de navegador sempre captura uma página por vez.</translation>
    </message>
    <message>
        <source>Prefills for new crawls; both can be changed in the Crawler window.</source>
        <translation>Valores iniciais para novos rastreamentos; ambos podem ser alterados na janela Rastreador.</translation>
    </message>
    <message>
        <source>Delay between requests</source>
        <translation>Intervalo entre solicitações</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Parallel downloads</source>
        <translation>Downloads paralelos</translation>
    </message>
    <message>
        <source>Default link depth</source>
        <translation>Profundidade de links padrão</translation>
    </message>
    <message>
        <source>Default page limit</source>
        <translation>Limite de páginas padrão</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Rastreador</translation>
    </message>
    <message>
        <source>Delay and parallel downloads apply to the static download engine - the browser engine always captures one page at a time. Link depth and page limit are prefills for new crawls and can be changed in the Crawler window.</source>
        <translation>O intervalo e os downloads paralelos valem para o mecanismo de download estático; o mecanismo de navegador sempre captura uma página por vez. A profundidade de links e o limite de páginas são valores iniciais para novos rastreamentos e podem ser alterados na janela Rastreador.</translation>
    </message>
    <message>
        <source>Images are kept as separate files in their original format</source>
        <translation>As imagens são mantidas como arquivos separados no formato original</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 in a single HTML file</source>
        <translation>As imagens são incorporadas em Base64 em um único arquivo HTML</translation>
    </message>
    <message>
        <source>Images are saved in a separate folder in their original format (JPEG, PNG, WebP, …). Smaller HTML file, original image quality.</source>
        <translation>As imagens são salvas em uma pasta separada no formato original (JPEG, PNG, WebP, …). Arquivo HTML menor e qualidade de imagem original.</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 directly in the HTML. Single self-contained file, but larger and no original image files.</source>
        <translation>As imagens são incorporadas em Base64 diretamente no HTML. Um único arquivo independente, mas maior e sem os arquivos de imagem originais.</translation>
    </message>
    <message>
        <source>URLs will be saved immediately to the Inbox collection</source>
        <translation>As URLs serão salvas direto na coleção Caixa de entrada</translation>
    </message>
    <message>
        <source>Compress Saved Pages</source>
        <translation>Compactar páginas salvas</translation>
    </message>
</context>
<context>
    <name>CaptureStatus</name>
    <message>
        <source>Starting...</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Checking for duplicates</source>
        <translation>Verificando duplicatas</translation>
    </message>
    <message>
        <source>Capturing content</source>
        <translation>Capturando conteúdo</translation>
    </message>
    <message>
        <source>Loading page...</source>
        <translation>Carregando a página…</translation>
    </message>
    <message>
        <source>Processing page...</source>
        <translation>Processando a página…</translation>
    </message>
    <message>
        <source>Post-processing...</source>
        <translation>Pós-processando…</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Compactando…</translation>
    </message>
    <message>
        <source>Saving files</source>
        <translation>Salvando arquivos</translation>
    </message>
    <message>
        <source>Organizing</source>
        <translation>Organizando</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indexando</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluída</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
</context>
<context>
    <name>CaptureSuccessView</name>
    <message>
        <source>Captured Successfully!</source>
        <translation>Capturado com sucesso!</translation>
    </message>
</context>
<context>
    <name>CloudLibraryFolderPrompts</name>
    <message>
        <source>This folder is synced by %1. Your archives will leave this computer, and the database inside a synced folder can get corrupted or evicted.</source>
        <translation>Esta pasta é sincronizada via %1. Seus arquivos sairão deste computador, e o banco de dados dentro de uma pasta sincronizada pode ser corrompido ou ficar só na nuvem.</translation>
    </message>
    <message>
        <source>Folder Not Usable</source>
        <translation>Pasta inutilizável</translation>
    </message>
    <message>
        <source>This folder is Pellorin&apos;s own sync folder and cannot be used as the library.</source>
        <translation>Esta pasta é a pasta de sincronização do Pellorin e não pode ser usada como biblioteca.</translation>
    </message>
    <message>
        <source>Use a cloud-synced folder?</source>
        <translation>Usar uma pasta sincronizada na nuvem?</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Usar esta pasta</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Escolher outra pasta…</translation>
    </message>
</context>
<context>
    <name>CloudSyncedLibraryRow</name>
    <message>
        <source>Synced by %1</source>
        <translation>Sincronizada via %1</translation>
    </message>
    <message>
        <source>Archives leave this computer; the database may get corrupted.</source>
        <translation>Os arquivos saem deste computador; o banco de dados pode ser corrompido.</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationField</name>
    <message>
        <source>No matching collections</source>
        <translation>Nenhuma coleção correspondente</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>Buscar coleções…</translation>
    </message>
    <message>
        <source>No Collection</source>
        <translation>Sem coleção</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationModel</name>
    <message>
        <source>No Collection</source>
        <translation>Sem coleção</translation>
    </message>
</context>
<context>
    <name>CollectionEditView</name>
    <message>
        <source>Edit Collection</source>
        <translation>Editar coleção</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Nome da coleção</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
    <message>
        <source>Renaming collection...</source>
        <translation>Renomeando coleção…</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>CollectionError</name>
    <message numerus="yes">
        <source>Collection contains %Ln items and cannot be deleted</source>
        <translation>
            <numerusform>A coleção contém %Ln item e não pode ser excluída</numerusform>
            <numerusform>A coleção contém %Ln itens e não pode ser excluída</numerusform>
        </translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>Nenhuma biblioteca está carregada</translation>
    </message>
    <message>
        <source>Collection not found</source>
        <translation>Coleção não encontrada</translation>
    </message>
    <message>
        <source>A collection with that name already exists</source>
        <translation>Já existe uma coleção com esse nome</translation>
    </message>
    <message>
        <source>Collection has subfolders and cannot be deleted</source>
        <translation>A coleção tem subpastas e não pode ser excluída</translation>
    </message>
    <message>
        <source>Invalid collection name (empty, too long, or contains forbidden characters)</source>
        <translation>Nome de coleção inválido (vazio, longo demais ou com caracteres proibidos)</translation>
    </message>
    <message>
        <source>Invalid collection path</source>
        <translation>Caminho de coleção inválido</translation>
    </message>
    <message>
        <source>Item is already in this collection</source>
        <translation>O item já está nesta coleção</translation>
    </message>
    <message>
        <source>Item is not in this collection</source>
        <translation>O item não está nesta coleção</translation>
    </message>
</context>
<context>
    <name>CollectionRow</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionSelectionView</name>
    <message>
        <source>Select Collections</source>
        <translation>Selecionar coleções</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>Buscar coleções…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Coleções</translation>
    </message>
    <message>
        <source>Smart Collections</source>
        <translation>Coleções inteligentes</translation>
    </message>
    <message>
        <source>No Collections Found</source>
        <translation>Nenhuma coleção encontrada</translation>
    </message>
    <message>
        <source>Try adjusting your search terms or create new collections.</source>
        <translation>Tente ajustar os termos de pesquisa ou crie novas coleções.</translation>
    </message>
</context>
<context>
    <name>CompactQuickCaptureWindow</name>
    <message>
        <source>Compact Quick Capture</source>
        <translation>Captura rápida compacta</translation>
    </message>
</context>
<context>
    <name>ConfirmDuplicateCapture</name>
    <message>
        <source>Duplicate URL</source>
        <translation>URL duplicada</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>Esta URL já foi salva como “%1”. Deseja salvá-la de novo como duplicata?</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>Esta URL já foi salva. Deseja salvá-la de novo como duplicata?</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Salvar duplicata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Não perguntar novamente</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Toggle sidebar visibility</source>
        <translation>Mostrar ou ocultar a barra lateral</translation>
    </message>
    <message>
        <source>Toggle item list visibility</source>
        <translation>Mostrar ou ocultar a lista de itens</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafo</translation>
    </message>
    <message>
        <source>Show link graph of this crawl</source>
        <translation>Mostrar o grafo de links deste rastreamento</translation>
    </message>
    <message>
        <source>Quick URL</source>
        <translation>URL rápida</translation>
    </message>
    <message>
        <source>Quick Capture URL (Direct to Inbox)</source>
        <translation>Captura rápida de URL (direto na Caixa de entrada)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete selected item (%1)</source>
        <translation>Excluir o item selecionado (%1)</translation>
    </message>
    <message>
        <source>Pellorin could not open the library&apos;s database and is working with a temporary one. Changes made now will not be saved when Pellorin quits.</source>
        <translation>O Pellorin não conseguiu abrir o banco de dados da biblioteca e está usando um temporário. As alterações feitas agora não serão salvas quando o Pellorin for encerrado.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action can be undone with %2.</source>
        <translation>Tem certeza de que deseja excluir “%1”? Esta ação pode ser desfeita com %2.</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Excluir item</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The folder is not inside the library&apos;s Archiv folder.</source>
        <translation>A pasta não está dentro da pasta Archiv da biblioteca.</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Falha na ação</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Buscar em %1</translation>
    </message>
    <message>
        <source>&amp;Sidebar</source>
        <translation>&amp;Barra lateral</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>Editar e&amp;tiquetas</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>Remover &amp;imagens</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>&amp;Salvar versão Markdown</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>&amp;Converter só para Markdown</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Exportar rastreamento &amp;inteiro</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Show All Pages</source>
        <translation>Mostrar &amp;todas as páginas</translation>
    </message>
    <message>
        <source>&amp;Rename Folder</source>
        <translation>&amp;Renomear pasta</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>&amp;Mover para</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n items? This action can be undone with %2.</source>
        <translation>
            <numerusform>Tem certeza de que deseja excluir %n item? Esta ação pode ser desfeita com %2.</numerusform>
            <numerusform>Tem certeza de que deseja excluir %n itens? Esta ação pode ser desfeita com %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item? This action can be undone with %1.</source>
        <translation>Tem certeza de que deseja excluir este item? Esta ação pode ser desfeita com %1.</translation>
    </message>
    <message>
        <source>Search Options</source>
        <translation>Opções de busca</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>This page is already in your library.</source>
        <translation>Esta página já está na sua biblioteca.</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>“%1” já está na sua biblioteca.</translation>
    </message>
</context>
<context>
    <name>CookieManagerView</name>
    <message>
        <source>Cookie Manager</source>
        <translation>Gerenciador de cookies</translation>
    </message>
    <message>
        <source>Search by domain or cookie name…</source>
        <translation>Buscar por domínio ou nome do cookie…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Loading cookies…</source>
        <translation>Carregando cookies…</translation>
    </message>
    <message>
        <source>Delete All Cookies</source>
        <translation>Excluir todos os cookies</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>This will remove all cookies from the in-app browser. You will be logged out of all websites.</source>
        <translation>Isso removerá todos os cookies do navegador do aplicativo. Você sairá de todos os sites.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir todos</translation>
    </message>
    <message>
        <source>No cookies matching &quot;%1&quot;</source>
        <translation>Nenhum cookie corresponde a “%1”</translation>
    </message>
    <message>
        <source>No cookies stored</source>
        <translation>Nenhum cookie armazenado</translation>
    </message>
    <message>
        <source>Delete all cookies for %1</source>
        <translation>Excluir todos os cookies de %1</translation>
    </message>
    <message>
        <source>&amp;Delete All for %1</source>
        <translation>&amp;Excluir todos de %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n cookies?</source>
        <translation>
            <numerusform>Excluir %n cookie?</numerusform>
            <numerusform>Excluir todos os %n cookies?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cookies</source>
        <translation>
            <numerusform>%n cookie</numerusform>
            <numerusform>%n cookies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieRowView</name>
    <message>
        <source>Secure</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Delete this cookie</source>
        <translation>Excluir este cookie</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>&amp;Delete Cookie</source>
        <translation>&amp;Excluir cookie</translation>
    </message>
</context>
<context>
    <name>CrawlCapture</name>
    <message>
        <source>The library&apos;s store is closed.</source>
        <translation>O repositório da biblioteca está fechado.</translation>
    </message>
    <message>
        <source>The capture ended without a result.</source>
        <translation>A captura terminou sem resultado.</translation>
    </message>
    <message numerus="yes">
        <source>The page did not finish loading within %n seconds, so it was not saved.</source>
        <translation>
            <numerusform>A página não terminou de carregar em %n segundo, por isso não foi salva.</numerusform>
            <numerusform>A página não terminou de carregar em %n segundos, por isso não foi salva.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlError</name>
    <message>
        <source>Server responded with status %1.</source>
        <translation>O servidor respondeu com o status %1.</translation>
    </message>
    <message>
        <source>Not an HTML page (%1).</source>
        <translation>Não é uma página HTML (%1).</translation>
    </message>
    <message>
        <source>The start URL is not valid.</source>
        <translation>A URL inicial não é válida.</translation>
    </message>
    <message>
        <source>No library folder is available.</source>
        <translation>Nenhuma pasta de biblioteca está disponível.</translation>
    </message>
    <message>
        <source>A crawl is already running.</source>
        <translation>Já há um rastreamento em andamento.</translation>
    </message>
    <message>
        <source>The crawl&apos;s manifest (crawl.json) could not be read.</source>
        <translation>Não foi possível ler o manifesto do rastreamento (crawl.json).</translation>
    </message>
    <message>
        <source>This page is already saved in this crawl.</source>
        <translation>Esta página já está salva neste rastreamento.</translation>
    </message>
    <message>
        <source>The page content could not be decoded.</source>
        <translation>Não foi possível decodificar o conteúdo da página.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>A solicitação excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>A conexão de rede foi perdida.</translation>
    </message>
    <message>
        <source>The server&apos;s response could not be read.</source>
        <translation>Não foi possível ler a resposta do servidor.</translation>
    </message>
    <message>
        <source>The response is larger than %1 bytes.</source>
        <translation>A resposta é maior que %1 bytes.</translation>
    </message>
    <message>
        <source>The request failed.</source>
        <translation>A solicitação falhou.</translation>
    </message>
    <message>
        <source>The page could not be written to the library.</source>
        <translation>Não foi possível gravar a página na biblioteca.</translation>
    </message>
    <message>
        <source>The library was replaced from a backup while the crawl ran; the page was not saved.</source>
        <translation>A biblioteca foi substituída a partir de um backup durante o rastreamento; a página não foi salva.</translation>
    </message>
</context>
<context>
    <name>CrawlExportCoordinator</name>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>Já há outra exportação em andamento. Aguarde.</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>Exportar PDF combinado</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>Exportar WARC combinado</translation>
    </message>
    <message>
        <source>WARC files (*.warc)</source>
        <translation>Arquivos WARC (*.warc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>CrawlExportProgressPanel</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Cancelling after the current page…</source>
        <translation>Cancelando após a página atual…</translation>
    </message>
    <message>
        <source>Exporting Combined PDF…</source>
        <translation>Exportando PDF combinado…</translation>
    </message>
    <message>
        <source>Exporting Combined WARC…</source>
        <translation>Exportando WARC combinado…</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>About %1 remaining</source>
        <translation>Faltam cerca de %1</translation>
    </message>
    <message>
        <source>Cancelled - %1 of %2 pages exported</source>
        <translation>Cancelado: %1 de %2 páginas exportadas</translation>
    </message>
    <message>
        <source>Done - %1 of %2 pages exported</source>
        <translation>Concluído: %1 de %2 páginas exportadas</translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be exported:</source>
        <translation>
            <numerusform>Não foi possível exportar %n página:</numerusform>
            <numerusform>Não foi possível exportar %n páginas:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlExportService</name>
    <message>
        <source>None of the crawl&apos;s pages could be exported.</source>
        <translation>Nenhuma página do rastreamento pôde ser exportada.</translation>
    </message>
    <message>
        <source>Failed to write the combined PDF file.</source>
        <translation>Falha ao gravar o arquivo PDF combinado.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>Crawl Export Successful</source>
        <translation>Rastreamento exportado com sucesso</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>No saved content found for &quot;%1&quot;.</source>
        <translation>Nenhum conteúdo salvo foi encontrado para “%1”.</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; has an invalid URL.</source>
        <translation>A página “%1” tem uma URL inválida.</translation>
    </message>
    <message>
        <source>Failed to render &quot;%1&quot; as PDF.</source>
        <translation>Falha ao renderizar “%1” como PDF.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln hora</numerusform>
            <numerusform>%Ln horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln minuto</numerusform>
            <numerusform>%Ln minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This crawl has %Ln pages. Rendering a combined PDF could take about %1. The estimate will be refined live once the export starts.</source>
        <translation>
            <numerusform>Este rastreamento tem %Ln página. Gerar um PDF combinado pode levar cerca de %1. A estimativa será refinada em tempo real quando a exportação começar.</numerusform>
            <numerusform>Este rastreamento tem %Ln páginas. Gerar um PDF combinado pode levar cerca de %1. A estimativa será refinada em tempo real quando a exportação começar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlFolderLock</name>
    <message>
        <source>The crawl in &quot;%1&quot; is in use by a running crawl.</source>
        <translation>O rastreamento em &quot;%1&quot; está em uso por um rastreamento em andamento.</translation>
    </message>
</context>
<context>
    <name>CrawlFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>Renomear pasta</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nome da pasta</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Falha na ação</translation>
    </message>
</context>
<context>
    <name>CrawlGraphCanvas</name>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Fit Graph</source>
        <translation>Ajustar grafo</translation>
    </message>
    <message>
        <source>Toggle Labels</source>
        <translation>Mostrar ou ocultar rótulos</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Configurações do grafo</translation>
    </message>
</context>
<context>
    <name>CrawlGraphSettingsPanel</name>
    <message>
        <source>Node Size</source>
        <translation>Tamanho do nó</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Cor do nó</translation>
    </message>
    <message>
        <source>Link Thickness</source>
        <translation>Espessura do link</translation>
    </message>
    <message>
        <source>Link Distance</source>
        <translation>Distância do link</translation>
    </message>
    <message>
        <source>Repel Force</source>
        <translation>Força de repulsão</translation>
    </message>
    <message>
        <source>Full Titles</source>
        <translation>Títulos completos</translation>
    </message>
    <message>
        <source>Show Link Direction</source>
        <translation>Mostrar direção dos links</translation>
    </message>
    <message>
        <source>Arrow Size</source>
        <translation>Tamanho da seta</translation>
    </message>
    <message>
        <source>Arrows Only on Hover</source>
        <translation>Setas só ao passar o cursor</translation>
    </message>
    <message>
        <source>Hide Navigation Links</source>
        <translation>Ocultar links de navegação</translation>
    </message>
</context>
<context>
    <name>CrawlGraphView</name>
    <message>
        <source>Graph Unavailable</source>
        <translation>Grafo indisponível</translation>
    </message>
    <message>
        <source>The crawl manifest could not be read.</source>
        <translation>Não foi possível ler o manifesto do rastreamento.</translation>
    </message>
    <message>
        <source>No Pages Found</source>
        <translation>Nenhuma página encontrada</translation>
    </message>
    <message>
        <source>This crawl folder has no pages to show.</source>
        <translation>Esta pasta de rastreamento não tem páginas para mostrar.</translation>
    </message>
    <message>
        <source>Crawl running — links may be incomplete</source>
        <translation>Rastreamento em andamento: podem faltar links</translation>
    </message>
    <message>
        <source>Close Graph</source>
        <translation>Fechar grafo</translation>
    </message>
    <message>
        <source>Analyzing pages… %1/%2</source>
        <translation>Analisando páginas… %1/%2</translation>
    </message>
    <message>
        <source>Analyzing pages…</source>
        <translation>Analisando páginas…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln página</numerusform>
            <numerusform>%Ln páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln links</source>
        <translation>
            <numerusform>%Ln link</numerusform>
            <numerusform>%Ln links</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlItemWriter</name>
    <message>
        <source>The crawl folder &quot;%1&quot; is not allowed: %2</source>
        <translation>A pasta de rastreamento “%1” não é permitida: %2</translation>
    </message>
    <message>
        <source>No free name for the crawl folder &quot;%1&quot;</source>
        <translation>Não há nome livre para a pasta de rastreamento “%1”</translation>
    </message>
</context>
<context>
    <name>CrawlProgressView</name>
    <message>
        <source>Crawler</source>
        <translation>Rastreador</translation>
    </message>
    <message>
        <source>Scanning for links…</source>
        <translation>Procurando links…</translation>
    </message>
    <message>
        <source>Review pages</source>
        <translation>Revisar páginas</translation>
    </message>
    <message>
        <source>Downloading pages…</source>
        <translation>Baixando páginas…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Linking pages for offline use…</source>
        <translation>Vinculando páginas para uso offline…</translation>
    </message>
    <message>
        <source>Reloading pages with the browser engine…</source>
        <translation>Recarregando páginas com o mecanismo de navegador…</translation>
    </message>
    <message>
        <source>Crawl finished</source>
        <translation>Rastreamento concluído</translation>
    </message>
    <message>
        <source>Crawl cancelled</source>
        <translation>Rastreamento cancelado</translation>
    </message>
    <message>
        <source>Crawl failed</source>
        <translation>Falha no rastreamento</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>New Crawl</source>
        <translation>Novo rastreamento</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Encontradas</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvas</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoradas</translation>
    </message>
    <message>
        <source>Reload with Browser Engine</source>
        <translation>Recarregar com navegador</translation>
    </message>
    <message>
        <source>Reloading replaces their static snapshots with browser captures for better compatibility.</source>
        <translation>A recarga substitui os instantâneos estáticos dessas páginas por capturas do navegador, para melhor compatibilidade.</translation>
    </message>
    <message>
        <source>Show pages</source>
        <translation>Mostrar páginas</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Repetir falhas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop &amp;&amp; Review</source>
        <translation>Parar e revisar</translation>
    </message>
    <message numerus="yes">
        <source>%n failed pages</source>
        <translation>
            <numerusform>%n página com falha</numerusform>
            <numerusform>%n páginas com falha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages use JavaScript-driven layouts</source>
        <translation>
            <numerusform>%n página usa um layout baseado em JavaScript</numerusform>
            <numerusform>%n páginas usam layouts baseados em JavaScript</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages saved as far as they had loaded</source>
        <translation>
            <numerusform>%n página salva até onde havia carregado</numerusform>
            <numerusform>%n páginas salvas até onde haviam carregado</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n página ainda aponta para a web</numerusform>
            <numerusform>%n páginas ainda apontam para a web</numerusform>
        </translation>
    </message>
    <message>
        <source>The library cannot be written to: %1. Pages saved so far are kept.</source>
        <translation>Não é possível gravar na biblioteca: %1. As páginas salvas até agora são mantidas.</translation>
    </message>
</context>
<context>
    <name>CrawlReviewView</name>
    <message>
        <source>Filter pages</source>
        <translation>Filtrar páginas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar todas</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar todas</translation>
    </message>
    <message>
        <source>No pages match</source>
        <translation>Nenhuma página corresponde</translation>
    </message>
    <message>
        <source>Download All (%1)</source>
        <translation>Baixar todas (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n pages found</source>
        <translation>
            <numerusform>%n página encontrada</numerusform>
            <numerusform>%n páginas encontradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be scanned - they are listed, but their links were not followed.</source>
        <translation>
            <numerusform>Não foi possível analisar %n página: ela aparece na lista, mas seus links não foram seguidos.</numerusform>
            <numerusform>Não foi possível analisar %n páginas: elas aparecem na lista, mas seus links não foram seguidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n selected</source>
        <translation>
            <numerusform>%1 de %n selecionada</numerusform>
            <numerusform>%1 de %n selecionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n correspondência</numerusform>
            <numerusform>%n correspondências</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Download Selected (%1)</source>
        <translation>Baixar selecionadas (%1)</translation>
    </message>
</context>
<context>
    <name>CrawlSession</name>
    <message>
        <source>Too many redirects.</source>
        <translation>Redirecionamentos demais.</translation>
    </message>
    <message>
        <source>The crawl&apos;s session has ended.</source>
        <translation>A sessão do rastreamento foi encerrada.</translation>
    </message>
</context>
<context>
    <name>CrawlSessionController</name>
    <message>
        <source>No pages found - check the URL and the scope settings.</source>
        <translation>Nenhuma página encontrada: verifique a URL e as configurações de escopo.</translation>
    </message>
    <message numerus="yes">
        <source>Saved as far as it had loaded when its time ran out after %n seconds.</source>
        <translation>
            <numerusform>O tempo acabou após %n segundo; a página foi salva até onde havia carregado.</numerusform>
            <numerusform>O tempo acabou após %n segundos; a página foi salva até onde havia carregado.</numerusform>
        </translation>
    </message>
    <message>
        <source>It did not answer in time during the scan; retry it to ask again.</source>
        <translation>Não respondeu a tempo durante a verificação; tente novamente para pedi-la de novo.</translation>
    </message>
    <message>
        <source>Another crawl is running; resume this one when it is done.</source>
        <translation>Outro rastreamento está em andamento; retome este quando ele terminar.</translation>
    </message>
    <message>
        <source>The crawl in &quot;%1&quot; keeps no record of the pages chosen for it.</source>
        <translation>O rastreamento em &quot;%1&quot; não guarda registo das páginas escolhidas para ele.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n página ainda aponta para a web</numerusform>
            <numerusform>%n páginas ainda apontam para a web</numerusform>
        </translation>
    </message>
    <message>
        <source>The crawl could not be marked as finished: %1</source>
        <translation>Não foi possível marcar o rastreamento como concluído: %1</translation>
    </message>
</context>
<context>
    <name>CrawlerWindowView</name>
    <message>
        <source>Crawler</source>
        <translation>Rastreador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Crawl</source>
        <translation>Iniciar rastreamento</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Colar da área de transferência</translation>
    </message>
    <message>
        <source>Paste URL from clipboard</source>
        <translation>Colar a URL da área de transferência</translation>
    </message>
    <message>
        <source>Start Crawl first scans the site for links within the chosen depth. You then pick which pages to download.</source>
        <translation>“Iniciar rastreamento” primeiro procura links no site dentro da profundidade escolhida. Depois você escolhe quais páginas baixar.</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Escopo</translation>
    </message>
    <message>
        <source>How many link hops away from the start page the crawler follows</source>
        <translation>Quantos saltos de link a partir da página inicial o rastreador segue</translation>
    </message>
    <message>
        <source>Link depth</source>
        <translation>Profundidade de links</translation>
    </message>
    <message>
        <source>Stop the crawl after this many pages have been saved</source>
        <translation>Para o rastreamento depois que esta quantidade de páginas for salva</translation>
    </message>
    <message>
        <source>Page limit</source>
        <translation>Limite de páginas</translation>
    </message>
    <message>
        <source>Include subdomains</source>
        <translation>Incluir subdomínios</translation>
    </message>
    <message>
        <source>Also follow links to subdomains of the start domain, e.g. docs.example.org</source>
        <translation>Também segue links para subdomínios do domínio inicial, por exemplo, docs.example.org</translation>
    </message>
    <message>
        <source>Allow external domains</source>
        <translation>Permitir domínios externos</translation>
    </message>
    <message>
        <source>Follow links to other websites beyond the start domain</source>
        <translation>Segue links para outros sites além do domínio inicial</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Mecanismo</translation>
    </message>
    <message>
        <source>Static Download</source>
        <translation>Download estático</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>Cookies salvos</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>Usa os cookies salvos no navegador do aplicativo: útil para dispensar avisos de cookies ou acessar páginas que exigem login</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>Salvar JavaScript</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline.</source>
        <translation>Mantém os scripts da página no arquivo. O arquivo fica maior, e recursos que dependem do servidor original não funcionarão offline.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Remover imagens</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Keep small images by setting a size limit.</source>
        <translation>Não incorpora as imagens à página salva. O arquivo fica menor. Mantenha imagens pequenas definindo um limite de tamanho.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Só Markdown</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page.</source>
        <translation>Converte a página para Markdown e armazena apenas a versão Markdown, sem a página HTML salva.</translation>
    </message>
    <message>
        <source>Only images above </source>
        <translation>Só imagens acima de </translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Markdown-only pages have no saved HTML, so links between crawled pages won&apos;t work offline.</source>
        <translation>Páginas só em Markdown não têm HTML salvo, então os links entre páginas rastreadas não funcionarão offline.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>Deixe vazio para usar o título da página</translation>
    </message>
    <message>
        <source>Crawl subfolder</source>
        <translation>Subpasta do rastreamento</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Coleção</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>Separadas por vírgulas</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Subpasta</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Renders each page in the hidden browser like a normal capture. Works on JavaScript-heavy sites, but saves one page at a time.</source>
        <translation>Renderiza cada página no navegador oculto como uma captura normal. Funciona em sites com muito JavaScript, mas salva uma página por vez.</translation>
    </message>
    <message>
        <source>Fast parallel downloads without a browser - best for static sites and self-hosted wikis. JavaScript is not executed.</source>
        <translation>Downloads rápidos e paralelos sem navegador: ideal para sites estáticos e wikis auto-hospedadas. O JavaScript não é executado.</translation>
    </message>
    <message>
        <source>The crawler stays on the start page&apos;s domain. Unlock external domains in Settings → Capture → Crawler.</source>
        <translation>O rastreador fica no domínio da página inicial. Libere domínios externos em Configurações → Captura → Rastreador.</translation>
    </message>
    <message>
        <source>Caution: following external links can make crawls very large.</source>
        <translation>Atenção: seguir links externos pode deixar os rastreamentos muito grandes.</translation>
    </message>
</context>
<context>
    <name>DatabaseError</name>
    <message>
        <source>Database initialization failed: %1</source>
        <translation>Falha ao inicializar o banco de dados: %1</translation>
    </message>
    <message>
        <source>Database migration failed: %1</source>
        <translation>Falha na migração do banco de dados: %1</translation>
    </message>
    <message>
        <source>Using in-memory database due to initialization issues</source>
        <translation>Usando um banco de dados em memória devido a problemas de inicialização</translation>
    </message>
    <message>
        <source>Database integrity check failed</source>
        <translation>Falha na verificação de integridade do banco de dados</translation>
    </message>
</context>
<context>
    <name>ExportProgressModel</name>
    <message>
        <source>Exporting “%1”…</source>
        <translation>Exportando “%1”…</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>“%1” could not be exported: %2</source>
        <translation>Não foi possível exportar “%1”: %2</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation>Não é possível ler “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>Não é possível gravar “%1”: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Salvar como:</translation>
    </message>
    <message>
        <source>Export as WARC</source>
        <translation>Exportar como WARC</translation>
    </message>
    <message>
        <source>WARC archives (*.warc)</source>
        <translation>Arquivos WARC (*.warc)</translation>
    </message>
    <message>
        <source>WARC Export Successful</source>
        <translation>WARC exportado com sucesso</translation>
    </message>
    <message>
        <source>Export as Web Archive</source>
        <translation>Exportar como Web Archive</translation>
    </message>
    <message>
        <source>Web archives (*.webarchive)</source>
        <translation>Arquivos Web Archive (*.webarchive)</translation>
    </message>
    <message>
        <source>Web Archive Export Successful</source>
        <translation>Web Archive exportado com sucesso</translation>
    </message>
    <message>
        <source>Export as MHTML</source>
        <translation>Exportar como MHTML</translation>
    </message>
    <message>
        <source>MHTML archives (*.mhtml)</source>
        <translation>Arquivos MHTML (*.mhtml)</translation>
    </message>
    <message>
        <source>MHTML Export Successful</source>
        <translation>MHTML exportado com sucesso</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Exportar como HTML</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Arquivos HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>HTML Export Successful</source>
        <translation>HTML exportado com sucesso</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Exportar como Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md *.markdown)</source>
        <translation>Arquivos Markdown (*.md *.markdown)</translation>
    </message>
    <message>
        <source>Markdown Export Successful</source>
        <translation>Markdown exportado com sucesso</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured.</source>
        <translation>Nenhum conteúdo HTML salvo foi encontrado. Verifique se o item foi capturado.</translation>
    </message>
    <message>
        <source>This item is saved as Markdown only and has no HTML version to export.</source>
        <translation>Este item está salvo apenas como Markdown e não tem versão HTML para exportar.</translation>
    </message>
    <message>
        <source>The saved page is stored in a compressed format that cannot be unpacked for export.</source>
        <translation>A página salva está armazenada em um formato compactado que não pode ser descompactado para exportação.</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>Já há outra exportação em andamento. Aguarde.</translation>
    </message>
    <message>
        <source>No saved content found to export. Please ensure the item has been captured.</source>
        <translation>Nenhum conteúdo salvo foi encontrado para exportar. Verifique se o item foi capturado.</translation>
    </message>
    <message>
        <source>Converting a saved page to Markdown is not available.</source>
        <translation>A conversão de páginas salvas para Markdown não está disponível.</translation>
    </message>
    <message>
        <source>Failed to encode the MHTML document.</source>
        <translation>Falha ao codificar o documento MHTML.</translation>
    </message>
    <message>
        <source>Failed to render PDF: %1</source>
        <translation>Falha ao renderizar o PDF: %1</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured with HTML format.</source>
        <translation>Nenhum conteúdo HTML salvo foi encontrado. Verifique se o item foi capturado no formato HTML.</translation>
    </message>
    <message>
        <source>Library location not initialized. Please check your storage settings.</source>
        <translation>O local da biblioteca não foi inicializado. Verifique as configurações de armazenamento.</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait for it to complete.</source>
        <translation>Já há outra exportação em andamento. Aguarde a conclusão.</translation>
    </message>
    <message>
        <source>The saved page did not finish loading.</source>
        <translation>A página salva não terminou de carregar.</translation>
    </message>
    <message>
        <source>A part of the page could not be rendered.</source>
        <translation>Não foi possível renderizar uma parte da página.</translation>
    </message>
    <message>
        <source>The page could not be assembled into a PDF.</source>
        <translation>Não foi possível montar a página em um PDF.</translation>
    </message>
    <message>
        <source>The item&apos;s URL is invalid.</source>
        <translation>A URL do item é inválida.</translation>
    </message>
    <message>
        <source>Cannot list “%1”: %2</source>
        <translation>Não é possível listar “%1”: %2</translation>
    </message>
    <message>
        <source>Failed to render the web archive: %1</source>
        <translation>Falha ao renderizar o Web Archive: %1</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportar para PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Successful</source>
        <translation>PDF exportado com sucesso</translation>
    </message>
    <message>
        <source>PDF saved to %1</source>
        <translation>PDF salvo em %1</translation>
    </message>
    <message>
        <source>WARC saved to %1</source>
        <translation>WARC salvo em %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
</context>
<context>
    <name>ExportStatusBar</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>FileStructureError</name>
    <message>
        <source>File system error: %1</source>
        <translation>Erro do sistema de arquivos: %1</translation>
    </message>
    <message>
        <source>Invalid collection path: %1</source>
        <translation>Caminho de coleção inválido: %1</translation>
    </message>
    <message>
        <source>Library root URL not set</source>
        <translation>O local raiz da biblioteca não foi definido</translation>
    </message>
    <message>
        <source>Item directory not found</source>
        <translation>Pasta do item não encontrada</translation>
    </message>
    <message>
        <source>Invalid or corrupted metadata</source>
        <translation>Metadados inválidos ou corrompidos</translation>
    </message>
    <message>
        <source>The library is not open yet.</source>
        <translation>A biblioteca ainda não está aberta.</translation>
    </message>
</context>
<context>
    <name>FolderDestinationField</name>
    <message>
        <source>Search folders...</source>
        <translation>Buscar pastas…</translation>
    </message>
    <message>
        <source>No matching folders</source>
        <translation>Nenhuma pasta correspondente</translation>
    </message>
</context>
<context>
    <name>FolderDestinationModel</name>
    <message>
        <source>Inbox</source>
        <translation>Caixa de entrada</translation>
    </message>
</context>
<context>
    <name>FolderSearchField</name>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>FolderTargetPickerSheet</name>
    <message>
        <source>Move Contents To…</source>
        <translation>Mover conteúdo para…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Search folders...</source>
        <translation>Buscar pastas…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Caixa de entrada</translation>
    </message>
</context>
<context>
    <name>HTMLExportService</name>
    <message>
        <source>The page has no UTF-8 form.</source>
        <translation>A página não pode ser representada em UTF-8.</translation>
    </message>
</context>
<context>
    <name>HtmlError</name>
    <message>
        <source>The HTML could not be parsed: %1</source>
        <translation>Não foi possível analisar o HTML: %1</translation>
    </message>
    <message>
        <source>The selector &quot;%1&quot; is not valid.</source>
        <translation>O seletor “%1” não é válido.</translation>
    </message>
    <message>
        <source>The HTML document could not be changed: %1</source>
        <translation>Não foi possível alterar o documento HTML: %1</translation>
    </message>
</context>
<context>
    <name>InitializationErrorView</name>
    <message>
        <source>Initialization Failed</source>
        <translation>Falha na inicialização</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>InitializationView</name>
    <message>
        <source>Initializing Pellorin...</source>
        <translation>Inicializando o Pellorin…</translation>
    </message>
    <message>
        <source>Reading the library folder...</source>
        <translation>Lendo a pasta da biblioteca…</translation>
    </message>
    <message numerus="yes">
        <source>Reading the library folder... %n items</source>
        <translation>
            <numerusform>Lendo a pasta da biblioteca… %n item</numerusform>
            <numerusform>Lendo a pasta da biblioteca… %n itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterruptedCrawlsView</name>
    <message>
        <source>Interrupted Crawls</source>
        <translation>Rastreamentos interrompidos</translation>
    </message>
    <message>
        <source>These crawls were cut short before their download ended. Resume downloads the pages chosen and not saved; Finish keeps the crawl as it is.</source>
        <translation>Estes rastreamentos foram interrompidos antes do fim da transferência. Retomar transfere as páginas escolhidas e não guardadas; Concluir mantém o rastreamento como está.</translation>
    </message>
    <message>
        <source>%1 • Interrupted</source>
        <translation>%1 • Interrompido</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Download the pages chosen for this crawl that were not saved, then link its pages</source>
        <translation>Transferir as páginas escolhidas para este rastreamento que não foram guardadas e depois ligar as suas páginas</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Keep the crawl with the pages it has</source>
        <translation>Manter o rastreamento com as páginas que tem</translation>
    </message>
    <message>
        <source>The library is not open.</source>
        <translation>A biblioteca não está aberta.</translation>
    </message>
    <message>
        <source>The crawl could not be resumed: %1</source>
        <translation>Não foi possível retomar o rastreamento: %1</translation>
    </message>
    <message>
        <source>The crawl could not be finished: %1</source>
        <translation>Não foi possível concluir o rastreamento: %1</translation>
    </message>
</context>
<context>
    <name>ItemDetailPlaceholder</name>
    <message>
        <source>Select an item to view details</source>
        <translation>Selecione um item para ver os detalhes</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Item Removed</source>
        <translation>Item excluído</translation>
    </message>
    <message>
        <source>This item was deleted on another device.</source>
        <translation>Este item foi excluído em outro dispositivo.</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>Disable JavaScript for this saved page</source>
        <translation>Desativar o JavaScript nesta página salva</translation>
    </message>
    <message>
        <source>Run the saved page&apos;s JavaScript offline - features that need the original server won&apos;t work</source>
        <translation>Executar o JavaScript da página salva offline: recursos que dependem do servidor original não funcionarão</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Desfavoritar</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoritar</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Mark Unread</source>
        <translation>Marcar como não lido</translation>
    </message>
    <message>
        <source>Mark Read</source>
        <translation>Marcar como lido</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Marcar como não lido</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Marcar como lido</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Export, Copy URL, Show in File Manager, Delete</source>
        <translation>Exportar, copiar URL, mostrar no gerenciador de arquivos, excluir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja excluir “%1”?</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Excluir item</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>Erro na exportação do PDF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>Exportar como &amp;PDF</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>Exportar como &amp;WARC</translation>
    </message>
    <message>
        <source>Export as .web&amp;archive</source>
        <translation>Exportar como .web&amp;archive</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>Exportar como &amp;MHTML</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>Exportar como &amp;HTML</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Exportar como Mar&amp;kdown</translation>
    </message>
    <message>
        <source>Copy &amp;URL</source>
        <translation>Copiar &amp;URL</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Exportar rastreamento &amp;inteiro</translation>
    </message>
    <message>
        <source>Export as Combined &amp;PDF</source>
        <translation>Exportar como &amp;PDF combinado</translation>
    </message>
    <message>
        <source>Export as Combined &amp;WARC</source>
        <translation>Exportar como &amp;WARC combinado</translation>
    </message>
    <message>
        <source>&amp;Show in File Manager</source>
        <translation>Mostrar no &amp;gerenciador de arquivos</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Run Saved JavaScript?</source>
        <translation>Executar o JavaScript salvo?</translation>
    </message>
    <message>
        <source>The saved page &quot;%1&quot; will run its own scripts on this computer. They stay offline and see only this page&apos;s files. Allow them?</source>
        <translation>A página salva &quot;%1&quot; vai executar os próprios scripts neste computador. Eles ficam offline e só veem os arquivos desta página. Permitir?</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Não permitir</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
</context>
<context>
    <name>ItemExportKind</name>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>Exportar como &amp;PDF</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>Exportar como &amp;WARC</translation>
    </message>
    <message>
        <source>Export as Web&amp;Archive</source>
        <translation>Exportar como Web&amp;Archive</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>Exportar como &amp;MHTML</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>Exportar como &amp;HTML</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Exportar como Mar&amp;kdown</translation>
    </message>
    <message>
        <source>Combined &amp;PDF</source>
        <translation>&amp;PDF combinado</translation>
    </message>
    <message>
        <source>Combined &amp;WARC</source>
        <translation>&amp;WARC combinado</translation>
    </message>
</context>
<context>
    <name>ItemHeaderView</name>
    <message>
        <source>Open in browser</source>
        <translation>Abrir no navegador</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Link copied!</source>
        <translation>Link copiado!</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>Editar etiquetas</translation>
    </message>
</context>
<context>
    <name>ItemInfoView</name>
    <message>
        <source>Removed at capture</source>
        <translation>Removidas na captura</translation>
    </message>
    <message>
        <source>None on the page</source>
        <translation>Nenhuma na página</translation>
    </message>
    <message>
        <source>%1 of %2 saved</source>
        <translation>%1 de %2 salvas</translation>
    </message>
    <message>
        <source>Item Information</source>
        <translation>Informações do item</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copiar URL</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lido</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Não lido</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturado</translation>
    </message>
    <message>
        <source>Storage &amp; Technical</source>
        <translation>Armazenamento e dados técnicos</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantâneo</translation>
    </message>
    <message>
        <source>Self-extracting archive (compressed)</source>
        <translation>Arquivo autoextraível (compactado)</translation>
    </message>
    <message>
        <source>Plain HTML</source>
        <translation>HTML simples</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Located In</source>
        <translation>Localizado em</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Tamanho total</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 saved · %n could not be downloaded</source>
        <translation>
            <numerusform>%1 de %2 salvas · %n não baixada</numerusform>
            <numerusform>%1 de %2 salvas · %n não baixadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListModel</name>
    <message>
        <source>Start Page</source>
        <translation>Página inicial</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show More (%n remaining)</source>
        <translation>
            <numerusform>Mostrar mais (%n restante)</numerusform>
            <numerusform>Mostrar mais (%n restantes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Clear Tag Filter</source>
        <translation>Limpar filtro de etiqueta</translation>
    </message>
    <message>
        <source>Remove Images?</source>
        <translation>Remover imagens?</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Remover imagens</translation>
    </message>
    <message>
        <source>Convert to Markdown Only?</source>
        <translation>Converter só para Markdown?</translation>
    </message>
    <message>
        <source>Date (&amp;Newest)</source>
        <translation>Data (mais &amp;recente)</translation>
    </message>
    <message>
        <source>Date (&amp;Oldest)</source>
        <translation>Data (mais &amp;antiga)</translation>
    </message>
    <message>
        <source>&amp;Title (A-Z)</source>
        <translation>&amp;Título (A-Z)</translation>
    </message>
    <message>
        <source>T&amp;itle (Z-A)</source>
        <translation>Tít&amp;ulo (Z-A)</translation>
    </message>
    <message>
        <source>&amp;Domain (A-Z)</source>
        <translation>&amp;Domínio (A-Z)</translation>
    </message>
    <message>
        <source>Do&amp;main (Z-A)</source>
        <translation>Do&amp;mínio (Z-A)</translation>
    </message>
    <message>
        <source>Size (&amp;Largest)</source>
        <translation>Tamanho (ma&amp;ior)</translation>
    </message>
    <message>
        <source>&amp;Size (Smallest)</source>
        <translation>Tamanho (m&amp;enor)</translation>
    </message>
    <message>
        <source>&amp;Group Crawls</source>
        <translation>A&amp;grupar rastreamentos</translation>
    </message>
    <message>
        <source>Convert &amp;&amp; Delete HTML</source>
        <translation>Converter e excluir HTML</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag: %1</source>
        <translation>Etiqueta: %1</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Voltar para %1</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Delete Crawl (%n pages)</source>
        <translation>
            <numerusform>&amp;Excluir rastreamento (%n página)</numerusform>
            <numerusform>&amp;Excluir rastreamento (%n páginas)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results for “%1”.</source>
        <translation>Nenhum resultado para “%1”.</translation>
    </message>
    <message>
        <source>To look inside the saved pages too, turn on “Search page content” in the search options.</source>
        <translation>Para buscar também dentro das páginas salvas, ative “Buscar no conteúdo das páginas” nas opções de busca.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items</source>
        <translation>
            <numerusform>%1 de %n item</numerusform>
            <numerusform>%1 de %n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting to Markdown</source>
        <translation>Convertendo para Markdown</translation>
    </message>
    <message>
        <source>Saving Markdown Versions</source>
        <translation>Salvando versões em Markdown</translation>
    </message>
    <message>
        <source>Nothing saved yet. Press %1 to capture a page, open a pellorin: link, or use the browser extension&apos;s button.</source>
        <translation>Nada salvo ainda. Pressione %1 para capturar uma página, abra um link pellorin: ou use o botão da extensão do navegador.</translation>
    </message>
</context>
<context>
    <name>ItemMoveError</name>
    <message>
        <source>File system error: %1</source>
        <translation>Erro do sistema de arquivos: %1</translation>
    </message>
    <message>
        <source>Source file or directory not found</source>
        <translation>Arquivo ou pasta de origem não encontrado</translation>
    </message>
    <message>
        <source>Library root directory not found</source>
        <translation>Pasta raiz da biblioteca não encontrada</translation>
    </message>
    <message>
        <source>Target location already contains an item with this name</source>
        <translation>O destino já contém um item com este nome</translation>
    </message>
    <message>
        <source>Insufficient permissions to move files</source>
        <translation>Permissões insuficientes para mover arquivos</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessing</name>
    <message>
        <source>Convert “%1” to Markdown and delete its saved HTML?</source>
        <translation>Converter “%1” para Markdown e excluir o HTML salvo?</translation>
    </message>
    <message>
        <source>Only the article text and its images are kept.</source>
        <translation>Apenas o texto do artigo e suas imagens são mantidos.</translation>
    </message>
    <message>
        <source>Some of these pages belong to a crawl: other pages of the crawl will no longer link to them offline, and images outside the article text are removed.</source>
        <translation>Algumas destas páginas pertencem a um rastreamento: as outras páginas do rastreamento deixarão de apontar para elas offline, e as imagens fora do texto do artigo serão removidas.</translation>
    </message>
    <message>
        <source>The saved HTML is moved to the library trash and can be restored with Undo.</source>
        <translation>O HTML salvo é movido para a lixeira da biblioteca e pode ser restaurado com Desfazer.</translation>
    </message>
    <message>
        <source>This removes all images from the saved page and deletes the extracted image files. This action cannot be undone.</source>
        <translation>Isso remove todas as imagens da página salva e exclui os arquivos de imagem extraídos. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Not an item identifier: %1</source>
        <translation>Não é um identificador de item: %1</translation>
    </message>
    <message>
        <source>Could not create the trash folder %1</source>
        <translation>Não foi possível criar a pasta da lixeira %1</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>Não foi possível mover %1 para a lixeira</translation>
    </message>
    <message>
        <source>The trash folder %1 cannot be listed</source>
        <translation>Não é possível listar a pasta da lixeira %1</translation>
    </message>
    <message>
        <source>Could not move %1 back</source>
        <translation>Não foi possível mover %1 de volta</translation>
    </message>
    <message numerus="yes">
        <source>Convert %Ln items to Markdown and delete their saved HTML?</source>
        <translation>
            <numerusform>Converter %Ln item para Markdown e excluir o HTML salvo dele?</numerusform>
            <numerusform>Converter %Ln itens para Markdown e excluir o HTML salvo deles?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove images from %Ln items? This removes all images from the saved pages and deletes the extracted image files. This action cannot be undone.</source>
        <translation>
            <numerusform>Remover as imagens de %Ln item? Isso remove todas as imagens da página salva e exclui os arquivos de imagem extraídos. Esta ação não pode ser desfeita.</numerusform>
            <numerusform>Remover as imagens de %Ln itens? Isso remove todas as imagens das páginas salvas e exclui os arquivos de imagem extraídos. Esta ação não pode ser desfeita.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library is being restored from a backup. Try again once the restore has finished.</source>
        <translation>A biblioteca está sendo restaurada a partir de um backup. Tente novamente quando a restauração terminar.</translation>
    </message>
    <message>
        <source>“%1” is no longer in the library: it was replaced from a backup.</source>
        <translation>“%1” não está mais na biblioteca: ela foi substituída a partir de um backup.</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessingError</name>
    <message>
        <source>No saved content found for this item.</source>
        <translation>Nenhum conteúdo salvo foi encontrado para este item.</translation>
    </message>
    <message>
        <source>The compressed snapshot could not be unpacked.</source>
        <translation>Não foi possível descompactar o instantâneo compactado.</translation>
    </message>
</context>
<context>
    <name>ItemRenameSheet</name>
    <message>
        <source>Rename Item</source>
        <translation>Renomear item</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>ItemRowDelegate</name>
    <message>
        <source>Show all pages of this crawl</source>
        <translation>Mostrar todas as páginas deste rastreamento</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompido</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show &apos;%1&apos;</source>
        <translation>Mostrar “%1”</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Excluir pasta</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>Excluir coleção</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Falha na ação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Excluir “%1”?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>A pasta está vazia.</translation>
    </message>
    <message>
        <source>What should happen to the items inside?</source>
        <translation>O que deve acontecer com os itens que ela contém?</translation>
    </message>
    <message>
        <source>Move Contents to Another Folder…</source>
        <translation>Mover conteúdo para outra pasta…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the collection &apos;%1&apos;? This action cannot be undone.</source>
        <translation>Tem certeza de que deseja excluir a coleção “%1”? Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Coleções</translation>
    </message>
    <message>
        <source>No collections yet</source>
        <translation>Nenhuma coleção ainda</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Criar nova pasta</translation>
    </message>
    <message>
        <source>Create new collection</source>
        <translation>Criar nova coleção</translation>
    </message>
    <message>
        <source>&amp;Hide &apos;%1&apos;</source>
        <translation>&amp;Ocultar “%1”</translation>
    </message>
    <message>
        <source>&amp;Show Hidden</source>
        <translation>&amp;Mostrar ocultos</translation>
    </message>
    <message>
        <source>Show &amp;All Hidden</source>
        <translation>Mostrar &amp;todos os ocultos</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Folder</source>
        <translation>&amp;Criar subpasta</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>&amp;Excluir pasta</translation>
    </message>
    <message>
        <source>&amp;Hide Crawl Folders</source>
        <translation>&amp;Ocultar pastas de rastreamento</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Collection</source>
        <translation>&amp;Criar subcoleção</translation>
    </message>
    <message>
        <source>&amp;Edit Collection</source>
        <translation>E&amp;ditar coleção</translation>
    </message>
    <message>
        <source>&amp;Delete Collection</source>
        <translation>&amp;Excluir coleção</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items &amp;&amp; Folder</source>
        <translation>
            <numerusform>Excluir %n item e a pasta</numerusform>
            <numerusform>Excluir %n itens e a pasta</numerusform>
        </translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivo</translation>
    </message>
</context>
<context>
    <name>LiveWebView</name>
    <message>
        <source>Loading live content...</source>
        <translation>Carregando conteúdo online…</translation>
    </message>
    <message>
        <source>Failed to Load Live Content</source>
        <translation>Falha ao carregar o conteúdo online</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL inválida</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>A solicitação excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>o servidor respondeu com o status %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>o servidor recusou a conexão</translation>
    </message>
    <message>
        <source>the server&apos;s name could not be found</source>
        <translation>o nome do servidor não foi encontrado</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>o servidor não respondeu a tempo</translation>
    </message>
    <message>
        <source>this computer is not connected to a network</source>
        <translation>este computador não está conectado a nenhuma rede</translation>
    </message>
    <message>
        <source>the server answered with an error</source>
        <translation>o servidor respondeu com um erro</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid</source>
        <translation>o certificado do servidor não é válido</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>The page at %1 could not be loaded: %2.</source>
        <translation>Não foi possível carregar a página %1: %2.</translation>
    </message>
</context>
<context>
    <name>LoginBrowserView</name>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>Digite uma URL…</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Capture Page</source>
        <translation>Capturar página</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Toolbar Settings…</source>
        <translation>Configurações da barra de ferramentas…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>&amp;Verificar atualizações…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Configurações…</translation>
    </message>
    <message>
        <source>&amp;Quit Pellorin</source>
        <translation>&amp;Sair do Pellorin</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>&amp;Fechar janela</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Mostrar barra de &amp;ferramentas</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nova janela</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>Crawl Website (save linked pages for offline)</source>
        <translation>Rastrear site (salvar as páginas vinculadas para ler offline)</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>S&amp;obre o %1</translation>
    </message>
</context>
<context>
    <name>MarkdownConversionError</name>
    <message>
        <source>No saved HTML content found to convert.</source>
        <translation>Nenhum conteúdo HTML salvo foi encontrado para converter.</translation>
    </message>
    <message>
        <source>Failed to convert HTML to Markdown: %1</source>
        <translation>Falha ao converter o HTML para Markdown: %1</translation>
    </message>
    <message>
        <source>turndown.js could not be loaded from the program&apos;s files.</source>
        <translation>Não foi possível carregar o turndown.js dos arquivos do programa.</translation>
    </message>
</context>
<context>
    <name>MarkdownExportService</name>
    <message>
        <source>The Markdown text has no UTF-8 form.</source>
        <translation>O texto Markdown não pode ser representado em UTF-8.</translation>
    </message>
</context>
<context>
    <name>MarkdownReaderView</name>
    <message>
        <source>Loading Markdown...</source>
        <translation>Carregando Markdown…</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>Falha ao carregar</translation>
    </message>
    <message>
        <source>Could not find saved content directory</source>
        <translation>Não foi possível encontrar a pasta do conteúdo salvo</translation>
    </message>
    <message>
        <source>No saved Markdown content found</source>
        <translation>Nenhum conteúdo Markdown salvo foi encontrado</translation>
    </message>
</context>
<context>
    <name>MirrorMaintainer</name>
    <message>
        <source>Restoring %1 of %2…</source>
        <translation>Restaurando %1 de %2…</translation>
    </message>
    <message>
        <source>Backing up item %1 of %2…</source>
        <translation>Fazendo backup do item %1 de %2…</translation>
    </message>
</context>
<context>
    <name>NameEntrySheet</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>NewSubfolderSheet</name>
    <message>
        <source>New Subfolder</source>
        <translation>Nova subpasta</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nome da pasta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Create New Subfolder in &apos;%1&apos;</source>
        <translation>Criar nova subpasta em “%1”</translation>
    </message>
</context>
<context>
    <name>ObjectStoreError</name>
    <message>
        <source>The store cannot be opened</source>
        <translation>Não é possível abrir o repositório</translation>
    </message>
    <message>
        <source>The store file is not a readable database</source>
        <translation>O arquivo do repositório não é um banco de dados legível</translation>
    </message>
    <message>
        <source>The store file does not match the expected schema</source>
        <translation>O arquivo do repositório não corresponde ao esquema esperado</translation>
    </message>
    <message>
        <source>The store was written by a newer version of Pellorin</source>
        <translation>O repositório foi gravado por uma versão mais recente do Pellorin</translation>
    </message>
    <message>
        <source>Fetching from the store failed</source>
        <translation>Falha ao buscar no repositório</translation>
    </message>
    <message>
        <source>Saving to the store failed</source>
        <translation>Falha ao salvar no repositório</translation>
    </message>
    <message>
        <source>Invalid store request</source>
        <translation>Solicitação inválida ao repositório</translation>
    </message>
    <message>
        <source>Store context used on the wrong thread</source>
        <translation>Contexto do repositório usado na thread errada</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Pellorin</source>
        <translation>Boas-vindas ao Pellorin</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Archive web pages for offline reading with powerful search and organization features.</source>
        <translation>Arquive páginas da web para ler offline, com recursos avançados de busca e organização.</translation>
    </message>
    <message>
        <source>Offline First</source>
        <translation>Feito para uso offline</translation>
    </message>
    <message>
        <source>Read archived pages without internet</source>
        <translation>Leia as páginas arquivadas sem internet</translation>
    </message>
    <message>
        <source>Website Crawler</source>
        <translation>Rastreador de sites</translation>
    </message>
    <message>
        <source>Archive entire websites automatically</source>
        <translation>Arquive sites inteiros automaticamente</translation>
    </message>
    <message>
        <source>Full-Text Search</source>
        <translation>Busca em texto completo</translation>
    </message>
    <message>
        <source>Find content across all your archives</source>
        <translation>Encontre conteúdo em todas as suas páginas arquivadas</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Distraction-free reading for archived pages</source>
        <translation>Leitura sem distrações das páginas arquivadas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportação</translation>
    </message>
    <message>
        <source>Export as PDF, WARC, WebArchive or HTML from File → Export</source>
        <translation>Exporte como PDF, WARC, WebArchive ou HTML em Arquivo → Exportar</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Keep your library in sync across your devices</source>
        <translation>Mantenha sua biblioteca sincronizada entre seus dispositivos</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Escolher local da biblioteca</translation>
    </message>
    <message>
        <source>Select where to store your archived websites. This folder will contain all your archives and be accessible from other apps.</source>
        <translation>Selecione onde armazenar seus sites arquivados. Esta pasta conterá todas as suas páginas arquivadas e poderá ser acessada por outros aplicativos.</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>Escolher outro local</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Usar local padrão</translation>
    </message>
    <message>
        <source>You can change this later in Settings → Storage.</source>
        <translation>Você pode alterar isso depois em Configurações → Armazenamento.</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>Sincronização e backup</translation>
    </message>
    <message>
        <source>Pellorin can keep your library in sync across your computers via a sync folder.</source>
        <translation>O Pellorin pode manter sua biblioteca sincronizada entre seus computadores por meio de uma pasta de sincronização.</translation>
    </message>
    <message>
        <source>Enable Extensions</source>
        <translation>Ativar extensões</translation>
    </message>
    <message>
        <source>Enable the Pellorin extension in your browser to save pages with one click.</source>
        <translation>Ative a extensão do Pellorin no seu navegador para salvar páginas com um clique.</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>Extensão do navegador</translation>
    </message>
    <message>
        <source>One-click archiving from your browser&apos;s toolbar</source>
        <translation>Arquivamento com um clique na barra de ferramentas do navegador</translation>
    </message>
    <message>
        <source>Open Browser Extension Settings</source>
        <translation>Abrir configurações de extensões do navegador</translation>
    </message>
    <message>
        <source>Selected Location:</source>
        <translation>Local selecionado:</translation>
    </message>
    <message>
        <source>Default location:</source>
        <translation>Local padrão:</translation>
    </message>
    <message>
        <source>Synced by %1: archives leave this computer and the database may get corrupted.</source>
        <translation>Sincronizada via %1: os arquivos saem deste computador e o banco de dados pode ser corrompido.</translation>
    </message>
    <message>
        <source>The extension&apos;s folder could not be opened. Load the folder extension/browser of Pellorin&apos;s sources in your browser&apos;s extensions page.</source>
        <translation>Não foi possível abrir a pasta da extensão. Carregue a pasta extension/browser do código-fonte do Pellorin na página de extensões do seu navegador.</translation>
    </message>
    <message>
        <source>Open Sync Settings</source>
        <translation>Abrir configurações de sincronização</translation>
    </message>
    <message>
        <source>The extension&apos;s folder “%1” is open in your file manager. In Chromium or Chrome, open chrome://extensions, turn on Developer mode and choose Load unpacked with this folder; in Firefox, open about:debugging and load its manifest.json.</source>
        <translation>A pasta “%1” da extensão está aberta no seu gerenciador de arquivos. No Chromium ou no Chrome, abra chrome://extensions, ative o modo de desenvolvedor e escolha “Carregar sem compactação” com esta pasta; no Firefox, abra about:debugging e carregue o manifest.json dela.</translation>
    </message>
</context>
<context>
    <name>OpenLoginBrowserRow</name>
    <message>
        <source>Open Browser</source>
        <translation>Abrir navegador</translation>
    </message>
    <message>
        <source>Open a browser to log in and save cookies - useful for sites that require a login or show cookie banners</source>
        <translation>Abre um navegador para fazer login e salvar cookies: útil para sites que exigem login ou mostram avisos de cookies</translation>
    </message>
    <message>
        <source>Log into the site first so its cookies are available when &quot;Use saved cookies&quot; is enabled.</source>
        <translation>Faça login no site primeiro para que os cookies dele fiquem disponíveis quando “Cookies salvos” estiver ativado.</translation>
    </message>
</context>
<context>
    <name>OverflowIndicatorView</name>
    <message>
        <source>... (+%1)</source>
        <translation>… (+%1)</translation>
    </message>
    <message>
        <source>Click to edit tags</source>
        <translation>Clique para editar as etiquetas</translation>
    </message>
</context>
<context>
    <name>PDFExportError</name>
    <message>
        <source>Check that the saved HTML content is valid and not corrupted.</source>
        <translation>Verifique se o conteúdo HTML salvo é válido e não está corrompido.</translation>
    </message>
    <message>
        <source>Try recapturing the item with HTML format enabled.</source>
        <translation>Tente capturar o item de novo com o formato HTML ativado.</translation>
    </message>
    <message>
        <source>Go to Settings &gt; Storage and verify your library location.</source>
        <translation>Acesse Configurações &gt; Armazenamento e verifique o local da biblioteca.</translation>
    </message>
    <message>
        <source>Wait a moment and try again.</source>
        <translation>Aguarde um momento e tente novamente.</translation>
    </message>
</context>
<context>
    <name>PageStatusIndicator</name>
    <message>
        <source>Viewing live web page - not saved</source>
        <translation>Exibindo a página online: não salva</translation>
    </message>
    <message>
        <source>Already archived: %1</source>
        <translation>Já arquivada: %1</translation>
    </message>
    <message>
        <source>Saved as a static snapshot - click to fix rendering issues</source>
        <translation>Salva como instantâneo estático: clique para corrigir problemas de exibição</translation>
    </message>
    <message>
        <source>Viewing the saved copy</source>
        <translation>Exibindo a cópia salva</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Page into Crawl</source>
        <translation>Não foi possível salvar a página no rastreamento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This page was saved as a static snapshot in crawl &quot;%1&quot;.</source>
        <translation>Esta página foi salva como instantâneo estático no rastreamento “%1”.</translation>
    </message>
    <message>
        <source>This page was saved with the browser engine in crawl &quot;%1&quot;.</source>
        <translation>Esta página foi salva com o mecanismo de navegador no rastreamento “%1”.</translation>
    </message>
    <message>
        <source>If the page looks broken or elements are missing, reload it with the browser engine for better compatibility.</source>
        <translation>Se a página parecer quebrada ou faltarem elementos, recarregue-a com o mecanismo de navegador para melhor compatibilidade.</translation>
    </message>
    <message>
        <source>Reload as Browser Version</source>
        <translation>Recarregar com o navegador</translation>
    </message>
    <message>
        <source>&amp;Save Page…</source>
        <translation>&amp;Salvar página…</translation>
    </message>
    <message>
        <source>Save into &amp;Crawl &quot;%1&quot;</source>
        <translation>Salvar no &amp;rastreamento “%1”</translation>
    </message>
    <message>
        <source>&amp;Return to Saved Copy</source>
        <translation>&amp;Voltar à cópia salva</translation>
    </message>
    <message>
        <source>The live page could not be loaded</source>
        <translation>Não foi possível carregar a página ao vivo</translation>
    </message>
</context>
<context>
    <name>PellorinApp</name>
    <message>
        <source>© %1 The Pellorin developers. Free software under the GNU AGPL, version 3 or later.</source>
        <translation>© %1 Os desenvolvedores do Pellorin. Software livre sob a GNU AGPL, versão 3 ou posterior.</translation>
    </message>
    <message>
        <source>Saves web pages and whole websites into your own offline library.</source>
        <translation>Salva páginas da web e sites inteiros na sua própria biblioteca offline.</translation>
    </message>
    <message>
        <source>About Pellorin</source>
        <translation>Sobre o Pellorin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Pellorin is updated by your distribution&apos;s package manager.

To get a newer version, update the system&apos;s packages with its software updater (for example &quot;sudo apt update &amp;&amp; sudo apt upgrade&quot;).</source>
        <translation>O Pellorin é atualizado pelo gerenciador de pacotes da sua distribuição.

Para obter uma versão mais recente, atualize os pacotes do sistema com o atualizador de software dele (por exemplo, “sudo apt update &amp;&amp; sudo apt upgrade”).</translation>
    </message>
    <message>
        <source>Library Restore</source>
        <translation>Restauração da biblioteca</translation>
    </message>
    <message>
        <source>Capture a Local Address?</source>
        <translation>Capturar um endereço local?</translation>
    </message>
    <message>
        <source>A link from another program asks Pellorin to capture %1. This address is on this computer or your local network, where a page can reach devices and services that are not on the internet.

Capture this page?</source>
        <translation>Um link de outro programa pede ao Pellorin que capture %1. Este endereço está neste computador ou na sua rede local, onde uma página pode alcançar dispositivos e serviços que não estão na internet.

Capturar esta página?</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PellorinCommands</name>
    <message>
        <source>Restart Required</source>
        <translation>Reinício necessário</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>O aplicativo precisa ser reiniciado para aplicar totalmente a mudança de idioma.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Exportar rastreamento &amp;inteiro</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>&amp;Itens</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>Editar e&amp;tiquetas</translation>
    </message>
    <message>
        <source>Toggle &amp;Favorite</source>
        <translation>Alternar &amp;favorito</translation>
    </message>
    <message>
        <source>Toggle R&amp;ead Status</source>
        <translation>Alternar &amp;lido/não lido</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>Remover &amp;imagens</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>&amp;Salvar versão Markdown</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>&amp;Converter só para Markdown</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Captura</translation>
    </message>
    <message>
        <source>&amp;Quick Capture</source>
        <translation>Captura &amp;rápida</translation>
    </message>
    <message>
        <source>C&amp;ompact Quick Capture</source>
        <translation>Captura rápida &amp;compacta</translation>
    </message>
    <message>
        <source>Quick &amp;Paste URL</source>
        <translation>Co&amp;lagem rápida de URL</translation>
    </message>
    <message>
        <source>&amp;Crawler</source>
        <translation>R&amp;astreador</translation>
    </message>
    <message>
        <source>C&amp;ollection</source>
        <translation>C&amp;oleção</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>Nova &amp;pasta</translation>
    </message>
    <message>
        <source>New &amp;Collection</source>
        <translation>Nova &amp;coleção</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>&amp;Expandir tudo</translation>
    </message>
    <message>
        <source>Co&amp;llapse All</source>
        <translation>&amp;Recolher tudo</translation>
    </message>
    <message>
        <source>&amp;Graph View</source>
        <translation>Visualização em &amp;grafo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Change &amp;Language</source>
        <translation>Alterar &amp;idioma</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Enviar &amp;comentários…</translation>
    </message>
</context>
<context>
    <name>PreviewPreparation</name>
    <message>
        <source>The page file is not UTF-8 text: %1</source>
        <translation>O arquivo da página não é texto UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nome da pasta</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pellorin is already running</source>
        <translation>O Pellorin já está em execução</translation>
    </message>
    <message>
        <source>Two instances working on the same library can corrupt data and crash. Please quit one of them.</source>
        <translation>Duas instâncias trabalhando na mesma biblioteca podem corromper dados e travar. Encerre uma delas.</translation>
    </message>
    <message>
        <source>Quit This Instance</source>
        <translation>Encerrar esta instância</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Continuar mesmo assim</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>Exportar PDF combinado</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>Exportar mesmo assim</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>Exportar WARC combinado</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Falha na ação</translation>
    </message>
    <message>
        <source>Add Page to Crawl</source>
        <translation>Adicionar página ao rastreamento</translation>
    </message>
    <message>
        <source>Address of the page to add:</source>
        <translation>Endereço da página a adicionar:</translation>
    </message>
    <message>
        <source>&amp;Capture Again in Browser</source>
        <translation>Capturar de &amp;novo no navegador</translation>
    </message>
    <message>
        <source>&amp;Add Page to Crawl…</source>
        <translation>&amp;Adicionar página ao rastreamento…</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Biblioteca não encontrada</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be found.</source>
        <translation>A pasta da biblioteca “%1” não foi encontrada.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Usar padrão</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Escolher local da biblioteca</translation>
    </message>
    <message>
        <source>Library Cannot Be Written</source>
        <translation>Não é possível gravar na biblioteca</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be written to: %2.</source>
        <translation>Não é possível gravar na pasta da biblioteca “%1”: %2.</translation>
    </message>
    <message>
        <source>If its drive was mounted read-only, make it writable and choose Retry.</source>
        <translation>Se a unidade foi montada somente para leitura, torne-a gravável e escolha “Tentar novamente”.</translation>
    </message>
    <message>
        <source>The library folder “%1” holds no library: the drive or share it is on may not be mounted.</source>
        <translation>A pasta da biblioteca “%1” não contém nenhuma biblioteca: a unidade ou o compartilhamento em que ela está pode não estar montado.</translation>
    </message>
    <message>
        <source>Mount it and choose Retry.</source>
        <translation>Monte-o e escolha “Tentar novamente”.</translation>
    </message>
    <message>
        <source>If it is on a drive or network share, connect it and choose Retry.</source>
        <translation>Se estiver em uma unidade ou compartilhamento de rede, conecte-o e escolha “Tentar novamente”.</translation>
    </message>
    <message>
        <source>Choose… opens another folder as the library; Quit ends Pellorin.</source>
        <translation>“Escolher…” abre outra pasta como biblioteca; “Sair” encerra o Pellorin.</translation>
    </message>
    <message>
        <source>Use Default opens the default library for this launch only; you will be asked again next time.</source>
        <translation>“Usar padrão” abre a biblioteca padrão somente nesta inicialização; você será perguntado novamente na próxima vez.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>QuickCaptureCoreView</name>
    <message>
        <source>Quick Capture</source>
        <translation>Captura rápida</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>Digite uma URL…</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Colar da área de transferência</translation>
    </message>
    <message>
        <source>Please enter a valid URL</source>
        <translation>Digite uma URL válida</translation>
    </message>
    <message>
        <source>Custom title (optional)</source>
        <translation>Título personalizado (opcional)</translation>
    </message>
    <message>
        <source>Tags (comma-separated)</source>
        <translation>Etiquetas (separadas por vírgulas)</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Coleções</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Handle Cookie Consent</source>
        <translation>Tratar o consentimento de cookies</translation>
    </message>
    <message>
        <source>Allow Duplicate URLs</source>
        <translation>Permitir URLs duplicadas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>Coleções: %1</translation>
    </message>
    <message>
        <source>Smart Collections: %1</source>
        <translation>Coleções inteligentes: %1</translation>
    </message>
    <message>
        <source>Duplicate URL Found</source>
        <translation>URL duplicada encontrada</translation>
    </message>
    <message>
        <source>This URL was already captured as &apos;%1&apos;. Would you like to capture it again?</source>
        <translation>Esta URL já foi capturada como “%1”. Deseja capturá-la de novo?</translation>
    </message>
    <message>
        <source>This URL has already been captured. Would you like to capture it again?</source>
        <translation>Esta URL já foi capturada. Deseja capturá-la de novo?</translation>
    </message>
    <message>
        <source>Capture Anyway</source>
        <translation>Capturar mesmo assim</translation>
    </message>
    <message>
        <source>View Existing</source>
        <translation>Ver existente</translation>
    </message>
</context>
<context>
    <name>QuickCaptureError</name>
    <message>
        <source>The page has no address to capture.</source>
        <translation>A página não tem endereço para capturar.</translation>
    </message>
</context>
<context>
    <name>QuickCaptureForm</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Enter website URL</source>
        <translation>Digite a URL do site</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Colar da área de transferência</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL inválida</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>Cookies salvos</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>Usa os cookies salvos no navegador do aplicativo: útil para dispensar avisos de cookies ou acessar páginas que exigem login</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>Salvar JavaScript</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline. The saved page displays without scripts unless enabled per item.</source>
        <translation>Mantém os scripts da página no arquivo. O arquivo fica maior, e recursos que dependem do servidor original não funcionarão offline. A página salva é exibida sem scripts, a menos que sejam ativados por item.</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Abrir todos os comentários do Reddit</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>Carregar todas as conversas de comentários recolhidas antes de salvar</translation>
    </message>
    <message>
        <source>Expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Capturing takes longer.</source>
        <translation>Expande todos os comentários recolhidos e carrega cada conversa de “more replies” antes de salvar, para que a discussão completa seja arquivada. A captura demora mais.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Remover imagens</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Use the slider to keep small images and only remove images above a size limit.</source>
        <translation>Não incorpora as imagens à página salva. O arquivo fica menor. Use o controle deslizante para manter imagens pequenas e remover só as que passarem de um limite de tamanho.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Só Markdown</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page. Combinable with &quot;Remove images&quot;.</source>
        <translation>Converte a página para Markdown e armazena apenas a versão Markdown, sem a página HTML salva. Pode ser combinado com “Remover imagens”.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Custom Title</source>
        <translation>Título personalizado</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>Deixe vazio para usar o título da página</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>Separadas por vírgulas</translation>
    </message>
    <message>
        <source>URL length: %1/%2 characters</source>
        <translation>Tamanho da URL: %1/%2 caracteres</translation>
    </message>
    <message>
        <source>Paste URL from clipboard (%1)</source>
        <translation>Colar a URL da área de transferência (%1)</translation>
    </message>
</context>
<context>
    <name>QuickCaptureView</name>
    <message>
        <source>Quick Capture</source>
        <translation>Captura rápida</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Duplicate URL</source>
        <translation>URL duplicada</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>Esta URL já foi salva. Deseja salvá-la de novo como duplicata?</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>Esta URL já foi salva como “%1”. Deseja salvá-la de novo como duplicata?</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Salvar duplicata</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Não perguntar novamente</translation>
    </message>
    <message>
        <source>Capture Failed</source>
        <translation>Falha na captura</translation>
    </message>
</context>
<context>
    <name>QuickURLBadge</name>
    <message>
        <source>Quick URL</source>
        <translation>URL rápida</translation>
    </message>
</context>
<context>
    <name>ReaderDecompressionError</name>
    <message>
        <source>Timed out while expanding compressed archive HTML</source>
        <translation>Tempo esgotado ao descompactar o HTML do arquivo compactado</translation>
    </message>
    <message>
        <source>Invalid response while expanding compressed archive HTML</source>
        <translation>Resposta inválida ao descompactar o HTML do arquivo compactado</translation>
    </message>
    <message>
        <source>This compressed page can only be expanded by its own scripts, which are not allowed on this device</source>
        <translation>Esta página compactada só pode ser expandida pelos seus próprios scripts, que não são permitidos neste dispositivo</translation>
    </message>
</context>
<context>
    <name>ReaderExtractionError</name>
    <message>
        <source>This page doesn&apos;t contain an article that can be shown in Reader mode. Complex or app-like pages often can&apos;t be simplified.</source>
        <translation>Esta página não contém um artigo que possa ser exibido no modo leitor. Páginas complexas ou que funcionam como aplicativos muitas vezes não podem ser simplificadas.</translation>
    </message>
    <message>
        <source>Building the reader view took too long. Open the saved page instead.</source>
        <translation>O modo leitor demorou demais para ser preparado. Abra a página salva em vez disso.</translation>
    </message>
    <message>
        <source>Reader script missing from bundle: %1.js</source>
        <translation>Script do modo leitor ausente na instalação: %1.js</translation>
    </message>
    <message>
        <source>Reader extraction navigation failed: %1</source>
        <translation>Falha na navegação da extração do modo leitor: %1</translation>
    </message>
    <message>
        <source>Reader extraction result could not be decoded: %1</source>
        <translation>Não foi possível decodificar o resultado da extração do modo leitor: %1</translation>
    </message>
    <message>
        <source>Reader extraction script failed: %1</source>
        <translation>Falha no script de extração do modo leitor: %1</translation>
    </message>
    <message>
        <source>The reader extraction was cancelled</source>
        <translation>A extração do modo leitor foi cancelada</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyControls</name>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>Serifa</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arredondada</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Estreita</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Larga</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Espaçamento entre linhas</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Amplo</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyToolbarButton</name>
    <message>
        <source>Reader typography</source>
        <translation>Tipografia do leitor</translation>
    </message>
</context>
<context>
    <name>ReaderUnavailableView</name>
    <message>
        <source>Reader Mode Unavailable</source>
        <translation>Modo leitor indisponível</translation>
    </message>
    <message>
        <source>Show Saved Page</source>
        <translation>Mostrar página salva</translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>em %n minuto</numerusform>
            <numerusform>em %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>em %n hora</numerusform>
            <numerusform>em %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ontem</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>amanhã</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>em %n dia</numerusform>
            <numerusform>em %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>semana passada</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>próxima semana</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>há %n semana</numerusform>
            <numerusform>há %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>em %n semana</numerusform>
            <numerusform>em %n semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>mês passado</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>próximo mês</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>há %n mês</numerusform>
            <numerusform>há %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>em %n mês</numerusform>
            <numerusform>em %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>ano passado</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>próximo ano</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>há %n ano</numerusform>
            <numerusform>há %n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>em %n ano</numerusform>
            <numerusform>em %n anos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemoveImagesSliderRow</name>
    <message>
        <source>0 KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>5 MB</source>
        <translation>5 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>All images are removed</source>
        <translation>Todas as imagens são removidas</translation>
    </message>
    <message>
        <source>Only images larger than %1 are removed</source>
        <translation>Só as imagens maiores que %1 são removidas</translation>
    </message>
</context>
<context>
    <name>SavedPageStyles</name>
    <message>
        <source>Video not archived</source>
        <translation>Vídeo não arquivado</translation>
    </message>
</context>
<context>
    <name>SavedWebView</name>
    <message>
        <source>Failed to Load</source>
        <translation>Falha ao carregar</translation>
    </message>
    <message>
        <source>Could not find saved content directory - check library initialization</source>
        <translation>Não foi possível encontrar a pasta do conteúdo salvo: verifique a inicialização da biblioteca</translation>
    </message>
    <message>
        <source>Saved HTML content not found - please try recapturing this item</source>
        <translation>Conteúdo HTML salvo não encontrado: tente capturar este item de novo</translation>
    </message>
</context>
<context>
    <name>SearchIndexStatus</name>
    <message>
        <source>Rebuilding the search index: page text is not searched in full yet.</source>
        <translation>Reconstruindo o índice de busca: o texto das páginas ainda não é pesquisado por completo.</translation>
    </message>
    <message numerus="yes">
        <source>Rebuilding the search index (%1 of %Ln items): page text of the rest is not searched yet.</source>
        <translation>
            <numerusform>Reconstruindo o índice de busca (%1 de %Ln item): o texto das páginas restantes ainda não é pesquisado.</numerusform>
            <numerusform>Reconstruindo o índice de busca (%1 de %Ln itens): o texto das páginas restantes ainda não é pesquisado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the search index: page text may not be searched in full yet.</source>
        <translation>Verificando o índice de busca: o texto das páginas pode ainda não ser pesquisado por completo.</translation>
    </message>
</context>
<context>
    <name>SearchOptionsPanel</name>
    <message>
        <source>Search entire library</source>
        <translation>Buscar em toda a biblioteca</translation>
    </message>
    <message>
        <source>Search the entire library instead of only the current view</source>
        <translation>Busca em toda a biblioteca, e não só na visualização atual</translation>
    </message>
    <message>
        <source>Search page content</source>
        <translation>Buscar no conteúdo das páginas</translation>
    </message>
    <message>
        <source>Also search the archived page content, not just titles, domains, and tags</source>
        <translation>Busca também no conteúdo das páginas arquivadas, não só em títulos, domínios e etiquetas</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
</context>
<context>
    <name>SidebarCollectionCreationView</name>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>No library location set. Please configure in Settings.</source>
        <translation>Nenhum local de biblioteca definido. Configure-o em Configurações.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Folders will be created in:</source>
        <translation>As pastas serão criadas em:</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Failed to create folder: %1</source>
        <translation>Falha ao criar a pasta: %1</translation>
    </message>
</context>
<context>
    <name>SidebarFilter</name>
    <message>
        <source>Inbox</source>
        <translation>Caixa de entrada</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>All Items</source>
        <translation>Todos os itens</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Não lidos</translation>
    </message>
</context>
<context>
    <name>SidebarSelection</name>
    <message>
        <source>Collection: %1</source>
        <translation>Coleção: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileError</name>
    <message>
        <source>Failed to load page: %1</source>
        <translation>Falha ao carregar a página: %1</translation>
    </message>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>Falha na execução do JavaScript: %1</translation>
    </message>
    <message>
        <source>Archive processing stalled (no progress for %1s)</source>
        <translation>O processamento do arquivo travou (sem progresso por %1 s)</translation>
    </message>
    <message>
        <source>Unsupported result type from JavaScript: %1</source>
        <translation>Tipo de resultado do JavaScript não suportado: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Erro do sistema de arquivos: %1</translation>
    </message>
    <message>
        <source>Invalid URL provided</source>
        <translation>A URL informada é inválida</translation>
    </message>
    <message>
        <source>loader.html not found in the installation</source>
        <translation>loader.html não encontrado na instalação</translation>
    </message>
    <message>
        <source>JavaScript resources not found in the installation</source>
        <translation>Recursos JavaScript não encontrados na instalação</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>A operação excedeu o tempo limite</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>O processamento do arquivo não retornou conteúdo</translation>
    </message>
    <message>
        <source>Archive engine libraries not properly loaded</source>
        <translation>Os componentes do mecanismo de arquivamento não foram carregados corretamente</translation>
    </message>
    <message>
        <source>Consent wall detected - accept cookies in the browser, then retry.</source>
        <translation>Tela de consentimento detectada: aceite os cookies no navegador e tente novamente.</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>O servidor respondeu %1</translation>
    </message>
    <message>
        <source>The browser did not start within %1 s (%2)</source>
        <translation>O navegador não iniciou em %1 s (%2)</translation>
    </message>
    <message>
        <source>The browser could not be started: %1</source>
        <translation>Não foi possível iniciar o navegador: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileRunError</name>
    <message>
        <source>The capture was cancelled.</source>
        <translation>A captura foi cancelada.</translation>
    </message>
</context>
<context>
    <name>SmartCollectionCreationView</name>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Nome da coleção</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
    <message>
        <source>New Sub-Collection</source>
        <translation>Nova subcoleção</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Nova coleção</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>SmartCollectionRow</name>
    <message numerus="yes">
        <source>%n explicit items</source>
        <translation>
            <numerusform>%n item adicionado manualmente</numerusform>
            <numerusform>%n itens adicionados manualmente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnapshotCompressionError</name>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>Falha na execução do JavaScript: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Erro do sistema de arquivos: %1</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>O processamento do arquivo não retornou conteúdo</translation>
    </message>
    <message>
        <source>Capture cancelled</source>
        <translation>Captura cancelada</translation>
    </message>
    <message>
        <source>Compression timed out after %1 s</source>
        <translation>A compactação excedeu o tempo limite de %1 s</translation>
    </message>
</context>
<context>
    <name>StorageSettingsModel</name>
    <message>
        <source>Calculating...</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>Não foi possível copiar %1: %2</translation>
    </message>
    <message>
        <source>Library replaced from backup. The previous content is in the internal trash.</source>
        <translation>Biblioteca substituída pelo backup. O conteúdo anterior está na lixeira interna.</translation>
    </message>
    <message>
        <source>Creating database...</source>
        <translation>Criando o banco de dados…</translation>
    </message>
    <message>
        <source>Failed to create database: %1</source>
        <translation>Falha ao criar o banco de dados: %1</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>The library&apos;s database could not be opened.</source>
        <translation>Não foi possível abrir o banco de dados da biblioteca.</translation>
    </message>
    <message>
        <source>Database created successfully. Ready to use.</source>
        <translation>Banco de dados criado com sucesso. Pronto para uso.</translation>
    </message>
    <message>
        <source>Error: No library location set</source>
        <translation>Erro: nenhum local de biblioteca definido</translation>
    </message>
    <message>
        <source>Database missing. Please confirm creation.</source>
        <translation>Banco de dados ausente. Confirme a criação.</translation>
    </message>
    <message>
        <source>Partial library found. Completing initialization...</source>
        <translation>Biblioteca parcial encontrada. Concluindo a inicialização…</translation>
    </message>
    <message>
        <source>Library structure completed. Ready to use.</source>
        <translation>Estrutura da biblioteca concluída. Pronta para uso.</translation>
    </message>
    <message>
        <source>Creating new library...</source>
        <translation>Criando nova biblioteca…</translation>
    </message>
    <message>
        <source>New library created successfully.</source>
        <translation>Nova biblioteca criada com sucesso.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message numerus="yes">
        <source>The backup contains %n items. Merge keeps everything and imports what is missing or newer. Replace re-initializes the library from the backup.</source>
        <translation>
            <numerusform>O backup contém %n item. “Mesclar” mantém tudo e importa o que estiver faltando ou for mais recente. “Substituir” reinicializa a biblioteca a partir do backup.</numerusform>
            <numerusform>O backup contém %n itens. “Mesclar” mantém tudo e importa o que estiver faltando ou for mais recente. “Substituir” reinicializa a biblioteca a partir do backup.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n items.</source>
        <translation>
            <numerusform>%n item importado.</numerusform>
            <numerusform>%n itens importados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n local items were newer and kept.</source>
        <translation>
            <numerusform>%n item local era mais recente e foi mantido.</numerusform>
            <numerusform>%n itens locais eram mais recentes e foram mantidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed.</source>
        <translation>
            <numerusform>%n com falha.</numerusform>
            <numerusform>%n com falha.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %1 of %n items…</source>
        <translation>
            <numerusform>Importando %1 de %n item…</numerusform>
            <numerusform>Importando %1 de %n itens…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Indexed %n items.</source>
        <translation>
            <numerusform>%n item indexado.</numerusform>
            <numerusform>%n itens indexados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found existing library with %n items. Loading...</source>
        <translation>
            <numerusform>Biblioteca existente encontrada com %n item. Carregando…</numerusform>
            <numerusform>Biblioteca existente encontrada com %n itens. Carregando…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Library loaded successfully with %n existing items.</source>
        <translation>
            <numerusform>Biblioteca carregada com sucesso com %n item existente.</numerusform>
            <numerusform>Biblioteca carregada com sucesso com %n itens existentes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were already the same.</source>
        <translation>
            <numerusform>%n item já era igual.</numerusform>
            <numerusform>%n itens já eram iguais.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageSettingsView</name>
    <message>
        <source>Library Size</source>
        <translation>Tamanho da biblioteca</translation>
    </message>
    <message>
        <source>Storage Usage</source>
        <translation>Uso do armazenamento</translation>
    </message>
    <message>
        <source>Rebuild Index</source>
        <translation>Reconstruir índice</translation>
    </message>
    <message>
        <source>Items indexed</source>
        <translation>Itens indexados</translation>
    </message>
    <message>
        <source>Rebuilding search index...</source>
        <translation>Reconstruindo o índice de busca…</translation>
    </message>
    <message>
        <source>Search Index</source>
        <translation>Índice de busca</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>Importar backup…</translation>
    </message>
    <message>
        <source>Merges a backup into the library or replaces it.</source>
        <translation>Mescla um backup na biblioteca ou a substitui.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup da biblioteca</translation>
    </message>
    <message>
        <source>The backup is a plain .zip of your archive - the saved pages inside stay readable in any file manager. Importing offers to merge (nothing is lost, newer versions win) or to replace the library.</source>
        <translation>O backup é um simples .zip do que você arquivou: as páginas salvas dentro dele continuam legíveis em qualquer gerenciador de arquivos. Ao importar, você pode mesclar (nada se perde e as versões mais recentes prevalecem) ou substituir a biblioteca.</translation>
    </message>
    <message>
        <source>Library Location</source>
        <translation>Local da biblioteca</translation>
    </message>
    <message>
        <source>Initialize/Restore Library</source>
        <translation>Inicializar/restaurar biblioteca</translation>
    </message>
    <message>
        <source>Initialize or restore library from backup</source>
        <translation>Inicializa ou restaura a biblioteca a partir de um backup</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializando…</translation>
    </message>
    <message>
        <source>Detects existing backups automatically</source>
        <translation>Detecta backups existentes automaticamente</translation>
    </message>
    <message>
        <source>Preserves existing items if found</source>
        <translation>Preserva os itens existentes, se houver</translation>
    </message>
    <message>
        <source>Creates new library if folder is empty</source>
        <translation>Cria uma nova biblioteca se a pasta estiver vazia</translation>
    </message>
    <message>
        <source>Library Management</source>
        <translation>Gerenciamento da biblioteca</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Alterar local</translation>
    </message>
    <message>
        <source>No library location set</source>
        <translation>Nenhum local de biblioteca definido</translation>
    </message>
    <message>
        <source>Choose where to store your archived websites:</source>
        <translation>Escolha onde armazenar seus sites arquivados:</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Usar local padrão</translation>
    </message>
    <message>
        <source>Default: %1 (local)</source>
        <translation>Padrão: %1 (local)</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>Escolher outro local</translation>
    </message>
    <message>
        <source>Index not yet built</source>
        <translation>Índice ainda não criado</translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation>Banco de dados ausente</translation>
    </message>
    <message>
        <source>The selected library location doesn&apos;t have a database. Would you like to create a new database? This will allow you to store archives and collections.</source>
        <translation>O local de biblioteca selecionado não tem banco de dados. Deseja criar um novo banco de dados? Isso permitirá armazenar páginas arquivadas e coleções.</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>Criar banco de dados</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>Importar backup</translation>
    </message>
    <message>
        <source>Merge into Library</source>
        <translation>Mesclar na biblioteca</translation>
    </message>
    <message>
        <source>Replace Library…</source>
        <translation>Substituir biblioteca…</translation>
    </message>
    <message>
        <source>Replace Library?</source>
        <translation>Substituir a biblioteca?</translation>
    </message>
    <message>
        <source>Your current library is moved to the internal trash (recoverable) and replaced by the backup. If sync is active, the restored state is distributed to your other devices.</source>
        <translation>Sua biblioteca atual será movida para a lixeira interna (recuperável) e substituída pelo backup. Se a sincronização estiver ativa, o estado restaurado será distribuído para seus outros dispositivos.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Escolher local da biblioteca</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>Arquivos ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder is not available. Check that it exists and is mounted. (%1)</source>
        <translation>A pasta de sincronização não está disponível. Verifique se ela existe e está montada. (%1)</translation>
    </message>
    <message>
        <source>Choose a sync folder to sync this library.</source>
        <translation>Escolha uma pasta de sincronização para sincronizar esta biblioteca.</translation>
    </message>
    <message>
        <source>The sync folder must not be inside the library or hold it. Choose another folder. (%1)</source>
        <translation>A pasta de sincronização não pode ficar dentro da biblioteca nem contê-la. Escolha outra pasta. (%1)</translation>
    </message>
</context>
<context>
    <name>SyncFolderChoice</name>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>A pasta “%1” não existe.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>Não é possível gravar na pasta “%1”.</translation>
    </message>
    <message>
        <source>The sync folder cannot lie inside the library. Choose a folder outside it.</source>
        <translation>A pasta de sincronização não pode ficar dentro da biblioteca. Escolha uma pasta fora dela.</translation>
    </message>
    <message>
        <source>The sync folder cannot hold the library. Choose a folder outside it.</source>
        <translation>A pasta de sincronização não pode conter a biblioteca. Escolha uma pasta fora dela.</translation>
    </message>
    <message>
        <source>“%1” in that folder is not a folder of its own.</source>
        <translation>Nessa pasta, “%1” não é uma pasta.</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Uploading %1 of %2…</source>
        <translation>Enviando %1 de %2…</translation>
    </message>
    <message>
        <source>Receiving %1 of %2…</source>
        <translation>Recebendo %1 de %2…</translation>
    </message>
    <message>
        <source>Sync is paused - the device identity is not available yet (device locked?). It resumes automatically.</source>
        <translation>A sincronização está pausada: a identidade do dispositivo ainda não está disponível (dispositivo bloqueado?). Ela será retomada automaticamente.</translation>
    </message>
    <message>
        <source>Sync cannot apply changes to this library.</source>
        <translation>A sincronização não pode aplicar alterações a esta biblioteca.</translation>
    </message>
    <message>
        <source>Not enough space on %1 to bring in the changes of other devices. Sync goes on by itself once space is freed there.</source>
        <translation>Não há espaço suficiente em %1 para trazer as alterações de outros dispositivos. A sincronização continua sozinha assim que houver espaço livre lá.</translation>
    </message>
</context>
<context>
    <name>SyncSettingsView</name>
    <message>
        <source>Choose Sync Folder</source>
        <translation>Escolher pasta de sincronização</translation>
    </message>
    <message>
        <source>Sync is off</source>
        <translation>A sincronização está desativada</translation>
    </message>
    <message>
        <source>Preparing the sync folder…</source>
        <translation>Preparando a pasta de sincronização…</translation>
    </message>
    <message>
        <source>Receiving library…</source>
        <translation>Recebendo a biblioteca…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Active via %1</source>
        <translation>Ativa via %1</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativa</translation>
    </message>
    <message>
        <source>The backup in the sync folder has no manifest yet - restoring will use whatever the backup area contains.</source>
        <translation>Nenhum manifesto do backup da pasta de sincronização foi encontrado ainda: a restauração usará o que houver na área de backup.</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder?</source>
        <translation>Restaurar do backup da pasta de sincronização?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore is not available right now.</source>
        <translation>A restauração não está disponível no momento.</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder?</source>
        <translation>Excluir o backup da pasta de sincronização?</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder. Your devices keep their local libraries; sync keeps working in transfer mode.</source>
        <translation>Remove a cópia completa da biblioteca da pasta de sincronização. Seus dispositivos mantêm as bibliotecas locais, e a sincronização continua funcionando no modo Transferência.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>The backup in the sync folder was deleted.</source>
        <translation>Backup da pasta de sincronização excluído.</translation>
    </message>
    <message>
        <source>Erase Sync Data?</source>
        <translation>Apagar os dados de sincronização?</translation>
    </message>
    <message>
        <source>Removes ALL sync data from the sync folder - the sync journal, the device registry and any backup in the sync folder. Other devices pause syncing until you reconnect them there. The library on this device is kept and becomes the new baseline.</source>
        <translation>Remove TODOS os dados de sincronização da pasta de sincronização: o diário de sincronização, o registro de dispositivos e qualquer backup da pasta de sincronização. Os outros dispositivos pausam a sincronização até você reconectá-los lá. A biblioteca deste dispositivo é mantida e se torna a nova base.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Remove Device?</source>
        <translation>Remover o dispositivo?</translation>
    </message>
    <message>
        <source>Removes “%1” from the sync registry. Only do this for a device that no longer exists - a device that is still syncing re-registers automatically.</source>
        <translation>Remove “%1” do registro de sincronização. Faça isso apenas para um dispositivo que não existe mais: um dispositivo que ainda sincroniza se registra de novo automaticamente.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Sync through a shared folder</source>
        <translation>Sincronizar por uma pasta compartilhada</translation>
    </message>
    <message>
        <source>Keeps your library in sync across computers through a folder that your own sync tool keeps in step.</source>
        <translation>Mantém sua biblioteca sincronizada entre computadores por meio de uma pasta que sua própria ferramenta de sincronização mantém em dia.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Pasta de sincronização</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Nenhuma pasta escolhida</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>Sync data was erased in the sync folder</source>
        <translation>Os dados de sincronização foram apagados na pasta de sincronização</translation>
    </message>
    <message>
        <source>Another device erased the sync data. Syncing is paused on this device.</source>
        <translation>Outro dispositivo apagou os dados de sincronização. A sincronização está pausada neste dispositivo.</translation>
    </message>
    <message>
        <source>Reconnecting merges this device&apos;s library with the new sync data. To start this device empty instead, reset or clean up its library first.</source>
        <translation>Ao reconectar, a biblioteca deste dispositivo é mesclada com os novos dados de sincronização. Para começar com este dispositivo vazio, redefina ou limpe a biblioteca dele primeiro.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferência</translation>
    </message>
    <message>
        <source>Full Backup</source>
        <translation>Backup completo</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>Modo: %1</translation>
    </message>
    <message>
        <source>Sync Mode</source>
        <translation>Modo de sincronização</translation>
    </message>
    <message>
        <source>Backup up to date</source>
        <translation>Backup em dia</translation>
    </message>
    <message>
        <source>Backup is maintained by another device</source>
        <translation>O backup é mantido por outro dispositivo</translation>
    </message>
    <message>
        <source>Use This Device for Backups</source>
        <translation>Usar este dispositivo para backups</translation>
    </message>
    <message>
        <source>The other device pauses; this device re-uploads the full backup</source>
        <translation>O outro dispositivo pausa, e este envia de novo o backup completo</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder…</source>
        <translation>Restaurar do backup da pasta de sincronização…</translation>
    </message>
    <message>
        <source>Missing items are restored; newer local versions are kept</source>
        <translation>Os itens ausentes são restaurados; as versões locais mais recentes são mantidas</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder…</source>
        <translation>Excluir backup da pasta de sincronização…</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder</source>
        <translation>Remove a cópia completa da biblioteca da pasta de sincronização</translation>
    </message>
    <message>
        <source>The sync folder additionally keeps a complete copy of your library, so a new device can restore everything on its own. Uses storage in the sync folder permanently. Exactly one device maintains the backup.</source>
        <translation>A pasta de sincronização também guarda uma cópia completa da sua biblioteca, para que um novo dispositivo possa restaurar tudo sozinho. Ocupa espaço na pasta de sincronização de forma permanente. Apenas um dispositivo mantém o backup.</translation>
    </message>
    <message>
        <source>The sync folder holds only temporary transfer data that clears itself once every device has synced. An existing backup in the sync folder stays until you delete it.</source>
        <translation>A pasta de sincronização guarda apenas dados temporários de transferência, que se apagam sozinhos quando todos os dispositivos sincronizam. Um backup da pasta de sincronização existente permanece até você excluí-lo.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Last sync %1</source>
        <translation>Última sincronização: %1</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>The sync folder is being prepared on this device — the first sync starts automatically.</source>
        <translation>A pasta de sincronização está sendo preparada neste dispositivo; a primeira sincronização começa automaticamente.</translation>
    </message>
    <message>
        <source>“%1” hasn&apos;t synced in a while</source>
        <translation>“%1” não sincroniza há algum tempo</translation>
    </message>
    <message>
        <source>Changes can&apos;t reach it until the app runs there — and journal cleanup stays paused.</source>
        <translation>As alterações não chegam até ele enquanto o aplicativo não for executado lá, e a limpeza do diário fica pausada.</translation>
    </message>
    <message>
        <source>Sync keeps failing</source>
        <translation>A sincronização continua falhando</translation>
    </message>
    <message>
        <source>If the error persists, erasing the sync data usually resolves it. Other devices then ask once to reconnect.</source>
        <translation>Se o erro persistir, apagar os dados de sincronização costuma resolvê-lo. Depois, os outros dispositivos pedem uma vez para reconectar.</translation>
    </message>
    <message>
        <source>Pending Changes</source>
        <translation>Alterações pendentes</translation>
    </message>
    <message>
        <source>Upload Existing Items</source>
        <translation>Enviar itens existentes</translation>
    </message>
    <message>
        <source>Re-offers the whole library - normally automatic when a new device joins</source>
        <translation>Oferece de novo a biblioteca inteira; normalmente é automático quando um novo dispositivo entra</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Exporting the library to a backup file is not available in this version.</source>
        <translation>Exportar a biblioteca para um arquivo de backup não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Backup local</translation>
    </message>
    <message>
        <source>Could not be applied yet</source>
        <translation>Ainda não puderam ser aplicadas</translation>
    </message>
    <message>
        <source>Retried automatically - other changes are never blocked</source>
        <translation>Nova tentativa automática; as outras alterações nunca são bloqueadas</translation>
    </message>
    <message>
        <source>…and %1 more - most are payloads still in transit and resolve on the next sync.</source>
        <translation>…e mais %1; a maioria são dados ainda em trânsito que se resolvem na próxima sincronização.</translation>
    </message>
    <message>
        <source>Sync Problems</source>
        <translation>Problemas de sincronização</translation>
    </message>
    <message>
        <source>Not available (device locked?)</source>
        <translation>Indisponível (dispositivo bloqueado?)</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>Este dispositivo</translation>
    </message>
    <message>
        <source>Last seen %1</source>
        <translation>Visto pela última vez %1</translation>
    </message>
    <message>
        <source>This device is holding back sync cleanup - every change since its last sync stays in the sync folder until it syncs again or is removed.</source>
        <translation>Este dispositivo está segurando a limpeza da sincronização: toda alteração desde a última sincronização dele fica na pasta de sincronização até que ele sincronize de novo ou seja removido.</translation>
    </message>
    <message>
        <source>Not synced recently - journal cleanup is paused until this device syncs or is removed.</source>
        <translation>Sem sincronização recente: a limpeza do diário fica pausada até que este dispositivo sincronize ou seja removido.</translation>
    </message>
    <message>
        <source>Remove this device from the sync registry</source>
        <translation>Remover este dispositivo do registro de sincronização</translation>
    </message>
    <message>
        <source>Remove only devices that no longer exist - a device that is still syncing re-registers automatically.</source>
        <translation>Remova apenas dispositivos que não existem mais: um dispositivo que ainda sincroniza se registra de novo automaticamente.</translation>
    </message>
    <message>
        <source>Each device syncs under its own identity. The device list appears once sync is active.</source>
        <translation>Cada dispositivo sincroniza com sua própria identidade. A lista de dispositivos aparece quando a sincronização estiver ativa.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Erase Sync Data…</source>
        <translation>Apagar dados de sincronização…</translation>
    </message>
    <message>
        <source>Deletes the sync journal, device registry and backup in the sync folder</source>
        <translation>Exclui o diário de sincronização, o registro de dispositivos e o backup da pasta de sincronização</translation>
    </message>
    <message>
        <source>Erasing sync data…</source>
        <translation>Apagando dados de sincronização…</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>The clean restart: removes everything the app stored in the sync folder for syncing. Your devices keep their local libraries; this device continues syncing and re-offers its library as the new baseline.</source>
        <translation>O recomeço limpo: remove tudo o que o aplicativo armazenou na pasta de sincronização para sincronizar. Seus dispositivos mantêm as bibliotecas locais; este dispositivo continua sincronizando e oferece de novo a biblioteca dele como a nova base.</translation>
    </message>
    <message>
        <source>Erase &amp;&amp; Restart…</source>
        <translation>Apagar e reiniciar…</translation>
    </message>
    <message numerus="yes">
        <source>The backup in the sync folder offers %n items. Missing items are restored; newer local versions are kept.</source>
        <translation>
            <numerusform>O backup da pasta de sincronização contém %n item. Os itens ausentes são restaurados; as versões locais mais recentes são mantidas.</numerusform>
            <numerusform>O backup da pasta de sincronização contém %n itens. Os itens ausentes são restaurados; as versões locais mais recentes são mantidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n devices haven&apos;t synced in a while</source>
        <translation>
            <numerusform>%n dispositivo não sincroniza há algum tempo</numerusform>
            <numerusform>%n dispositivos não sincronizam há algum tempo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current, %2 failed.</source>
        <translation>
            <numerusform>Itens restaurados: %n; já atualizados: %1; com falha: %2.</numerusform>
            <numerusform>Itens restaurados: %n; já atualizados: %1; com falha: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current.</source>
        <translation>
            <numerusform>Itens restaurados: %n; já atualizados: %1.</numerusform>
            <numerusform>Itens restaurados: %n; já atualizados: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering this library to the sync folder…</source>
        <translation>Oferecendo esta biblioteca à pasta de sincronização…</translation>
    </message>
    <message numerus="yes">
        <source>Checking that no other device has a journal here: %n s left…</source>
        <translation>
            <numerusform>Verificando se nenhum outro dispositivo tem um diário aqui: faltam %n s…</numerusform>
            <numerusform>Verificando se nenhum outro dispositivo tem um diário aqui: faltam %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep a Full Backup in the Sync Folder?</source>
        <translation>Manter um backup completo na pasta de sincronização?</translation>
    </message>
    <message>
        <source>Full Backup writes a complete copy of this library - every item with its saved pages - into the sync folder “%1” and keeps it there, using that much storage permanently. This device becomes the one that maintains the copy.</source>
        <translation>O backup completo grava uma cópia inteira desta biblioteca (cada item com as suas páginas salvas) na pasta de sincronização “%1” e a mantém lá, ocupando esse espaço permanentemente. Este dispositivo passa a ser o que mantém a cópia.</translation>
    </message>
    <message>
        <source>Start Full Backup</source>
        <translation>Iniciar backup completo</translation>
    </message>
    <message>
        <source>Waiting for space on %1</source>
        <translation>Aguardando espaço livre em %1</translation>
    </message>
</context>
<context>
    <name>TagChipDelegate</name>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
</context>
<context>
    <name>TagCloudView</name>
    <message>
        <source>No tags yet</source>
        <translation>Nenhuma etiqueta ainda</translation>
    </message>
</context>
<context>
    <name>TagEditorView</name>
    <message>
        <source>Edit Tags</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>Adicionar etiqueta</translation>
    </message>
    <message>
        <source>Type a tag and press Enter</source>
        <translation>Digite uma etiqueta e pressione Enter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Tip: Press Enter to quickly add a tag</source>
        <translation>Dica: pressione Enter para adicionar uma etiqueta rapidamente</translation>
    </message>
    <message>
        <source>Current Tags</source>
        <translation>Etiquetas atuais</translation>
    </message>
    <message>
        <source>No tags yet. Add your first tag above!</source>
        <translation>Nenhuma etiqueta ainda. Adicione sua primeira etiqueta acima!</translation>
    </message>
    <message>
        <source>Suggested Tags</source>
        <translation>Etiquetas sugeridas</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n etiqueta</numerusform>
            <numerusform>%n etiquetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagSuggestionField</name>
    <message>
        <source>Search or add tags...</source>
        <translation>Buscar ou adicionar etiquetas…</translation>
    </message>
</context>
<context>
    <name>UndoRedoCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
</context>
<context>
    <name>UndoableAction</name>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Excluir “%1”</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln items</source>
        <translation>
            <numerusform>Excluir %Ln item</numerusform>
            <numerusform>Excluir %Ln itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Move from %1 to %2</source>
        <translation>Mover de %1 para %2</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to %1</source>
        <translation>
            <numerusform>Mover %Ln item para %1</numerusform>
            <numerusform>Mover %Ln itens para %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>Adicionar a %1</translation>
    </message>
    <message>
        <source>Rename item</source>
        <translation>Renomear item</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>Editar item</translation>
    </message>
    <message>
        <source>Convert &quot;%1&quot; to Markdown</source>
        <translation>Converter “%1” para Markdown</translation>
    </message>
</context>
<context>
    <name>ViewerMode</name>
    <message>
        <source>Saved</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Saved Reader</source>
        <translation>Leitor salvo</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Online</translation>
    </message>
</context>
<context>
    <name>ViewerModeSwitcher</name>
    <message>
        <source>Viewer</source>
        <translation>Visualizador</translation>
    </message>
    <message>
        <source>Hide Reader</source>
        <translation>Ocultar leitor</translation>
    </message>
    <message>
        <source>Show Reader</source>
        <translation>Mostrar leitor</translation>
    </message>
</context>
<context>
    <name>WebViewShownPage</name>
    <message>
        <source>The page&apos;s content could not be read</source>
        <translation>Não foi possível ler o conteúdo da página</translation>
    </message>
    <message>
        <source>The page is no longer shown</source>
        <translation>A página não é mais exibida</translation>
    </message>
    <message>
        <source>The page could not be drawn</source>
        <translation>Não foi possível desenhar a página</translation>
    </message>
</context>
</TS>
