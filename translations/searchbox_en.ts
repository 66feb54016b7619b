<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream write error. Cannot write file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream write error. Cannot write file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoxSettingsPage</name>
    <message>
        <source>默认样式</source>
        <translation>Preset style</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Get</translation>
    </message>
    <message>
        <source>文本框</source>
        <translation>Text input</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>关键字：</source>
        <translation>Keyword:</translation>
    </message>
    <message>
        <source>自定义背景图：</source>
        <translation>Background image:</translation>
    </message>
    <message>
        <source>左缩进：</source>
        <translation>Left indent:</translation>
    </message>
    <message>
        <source>按钮</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>文字：</source>
        <translation>Caption:</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>检查结果</source>
        <translation>Check results</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>在预览上显示参考线（不进入代码）</source>
        <translation>Show guides on the preview (never in the code)</translation>
    </message>
    <message>
        <source>自定义区的轮廓；150 px 高的店招另标出 120 px 线和底部 30 px 的店铺导航栏</source>
        <translation>The custom area&apos;s outline; for a shop sign 150 px high also the 120 px line and the shop&apos;s navigation bar in the bottom 30 px</translation>
    </message>
    <message>
        <source>清除示例热词</source>
        <translation>Clear sample hot words</translation>
    </message>
    <message>
        <source>清除示例代码</source>
        <translation>Clear sample code</translation>
    </message>
    <message>
        <source>在逗号处拆分热词</source>
        <translation>Split hot words at commas</translation>
    </message>
    <message>
        <source>没有发现问题：店铺会按设计显示这个搜索框。</source>
        <translation>No problems found: the shop will show this search box as designed.</translation>
    </message>
    <message>
        <source>店铺不会按设计显示的地方（选一项转到它的设置）：</source>
        <translation>What the shop will not show as designed (choose one to go to its setting):</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <comment>a field&apos;s caption, then the title of its group</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>CheckView</name>
    <message>
        <source>打开检查结果：店铺不会按设计显示的地方</source>
        <translation>Opens the check results: what the shop will not show as designed</translation>
    </message>
    <message>
        <source>检查：没有问题</source>
        <translation>Check: no problems</translation>
    </message>
    <message numerus="yes">
        <source>检查：%n 个问题</source>
        <translation>
            <numerusform>Check: %n problem</numerusform>
            <numerusform>Check: %n problems</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeFileDialog</name>
    <message>
        <source>代码文件 (*.html *.htm *.txt);;所有文件 (*)</source>
        <translation>Code files (*.html *.htm *.txt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>CodeImport</name>
    <message>
        <source>Cannot read file &quot;%1&quot;. It is not text in UTF-8, UTF-16, GBK or GB18030</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It is UTF-8 text cut off inside its last character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourSettingsPage</name>
    <message>
        <source>文本框相关</source>
        <translation>Text input</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>文字色：</source>
        <translation>Text colour:</translation>
    </message>
    <message>
        <source>按钮相关</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>边框相关</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>边线宽：</source>
        <translation>Border width:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>其他设置</source>
        <translation>More settings</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>热词色：</source>
        <translation>Hot word colour:</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>边线宽</source>
        <translation>Border width</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>The search-box code would be larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConverterPreview</name>
    <message>
        <source>通栏预览</source>
        <translation>Banner preview</translation>
    </message>
</context>
<context>
    <name>ConverterTool</name>
    <message>
        <source>设计未能生成代码，转换器从空白开始：%1</source>
        <translation>The design gives no code, so the converter starts empty: %1</translation>
    </message>
</context>
<context>
    <name>DecimalText</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a positive size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a positive size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted height (the height minus 20)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignCheck</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a word or text that a message names</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of quoted words</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of a list of quoted words</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <comment>more quoted words</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search box starts %1 px left of the custom area, and the shop cuts that part off. Set it to 0 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search box reaches %1 px past the right edge of the custom area (%2 px wide), and the shop cuts that part off. Move it left or make the box narrower.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search box starts %1 px above the custom area, and the shop cuts that part off. Set it to 0 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search box reaches %1 px below the custom area (%2 px high), and the shop cuts that part off. Move it up or make the area taller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search box reaches %1 px into the bottom 30 px of the shop sign, where the shop&apos;s navigation bar covers it. Keep it within the top 120 px.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a web address starting with http:// or https://, so the shop&apos;s search and hot-word links lead nowhere. Type the shop&apos;s full address without quotes or spaces, for example https://yourshop.taobao.com.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neither a web address starting with http:// or https:// nor &quot;#&quot; or a path starting with &quot;/&quot;, so the extra button leads nowhere. Type the full address of the page to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still holds %1 from the sample hot words, which the shop shows as links. Clear the sample words and type your own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a comma, but hot words are separated by %2 only, so the shop shows it as one link. Split it at its commas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hold commas, but hot words are separated by %2 only, so the shop shows each as one link. Split them at their commas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still holds the sample text %1, which the shop shows as page text. Clear it and paste your own code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <comment>a piece of markup and the line of the custom HTML it is on</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shop&apos;s custom-code area drops %1, so the shop will not look like the preview. Leave out scripts, put styles in style attributes and use class in place of id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of places in the code</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of a list of places in the code</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <comment>more places in the code</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not fit in one row and will not show in the shop. Use fewer or shorter hot words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 do not fit in one row and will not show in the shop. Use fewer or shorter hot words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption needs %1 px but its button is %2 px wide, so the shop cuts it. Shorten the caption or widen the button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is %1 × %2 px but its box %3 × %4 px, so it repeats with visible seams. Use a picture at least as large as the box, or make the box smaller.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignDocument</name>
    <message>
        <source>设计文件 (*.json);;所有文件 (*)</source>
        <translation>Design files (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>设计文件“%1”在打开或上次保存之后已被修改，是否覆盖？</source>
        <translation>The design file &quot;%1&quot; has been changed since it was opened or last saved. Overwrite it?</translation>
    </message>
    <message>
        <source>搜索框</source>
        <translation>search box</translation>
    </message>
    <message>
        <source>设计“%1”已修改，是否保存？</source>
        <translation>The design &quot;%1&quot; has been changed. Save it?</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>Cannot open design file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignFromCode</name>
    <message>
        <source>&apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end of the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hot word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number above zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end of the code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not search-box code: line %1, %2 expected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>保留两者</source>
        <translation>Keep Both</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtraSettingsPage</name>
    <message>
        <source>热词相关</source>
        <translation>Hot words</translation>
    </message>
    <message>
        <source>上方热词</source>
        <translation>Hot words above</translation>
    </message>
    <message>
        <source>下方热词</source>
        <translation>Hot words below</translation>
    </message>
    <message>
        <source>双击清空，中文逗号隔开</source>
        <translation>Double-click clears; separate words with &quot;，&quot;</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>Hot words</translation>
    </message>
    <message>
        <source>收藏按钮</source>
        <translation>Extra button</translation>
    </message>
    <message>
        <source>开启辅助按钮</source>
        <translation>Show the extra button</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>文字色：</source>
        <translation>Text colour:</translation>
    </message>
    <message>
        <source>自定义背景图：</source>
        <translation>Background image:</translation>
    </message>
    <message>
        <source>默认：</source>
        <translation>Caption:</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>超级链接：</source>
        <translation>Link:</translation>
    </message>
</context>
<context>
    <name>Extraction</name>
    <message>
        <source>请先在“应用场景”中选择店招或自定义，再提取代码！</source>
        <translation>Choose the shop sign or a custom area under &quot;Used in&quot; first, then extract the code!</translation>
    </message>
    <message>
        <source>提示信息</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>开什么国际玩笑，空空如也，你的先调试好搜索框后再提取我啊！</source>
        <translation>There is nothing to extract yet: compose the search box with Preview first!</translation>
    </message>
    <message>
        <source>代码调试并提取完毕，放置到店铺自定义源码区中吧！</source>
        <translation>The code is composed and copied: paste it into the custom code area of your shop!</translation>
    </message>
    <message>
        <source>已复制%1通栏代码（%2 × %3）</source>
        <translation>Copied the full-width banner code for the %1 edition (%2 × %3)</translation>
    </message>
    <message>
        <source>代码调试完毕，已转化为%1通栏代码（%2 × %3）并复制，放置到店铺自定义源码区中吧！</source>
        <translation>The code is composed, converted into a full-width banner for the %1 edition (%2 × %3) and copied: paste it into the custom code area of your shop!</translation>
    </message>
    <message numerus="yes">
        <source>%1

不过检查发现 %n 个问题，店铺不会完全按设计显示。第一个——%2
全部问题见预览下方的“检查”。</source>
        <translation>
            <numerusform>%1

But the check found %n problem: the shop will not show everything as designed. The first — %2
See them all under the preview (Check).</numerusform>
            <numerusform>%1

But the check found %n problems: the shop will not show everything as designed. The first — %2
See them all under the preview (Check).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file to open is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file to open is a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file to open is a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file to open is a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file to open is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageSpace</name>
    <message>
        <source>无法连接图片空间，请检查网络连接后再点“进入空间”。</source>
        <translation>The image space could not be reached. Check the network connection, then click Open again.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 [ V%2 ]——Brellum 出品，装修更简单</source>
        <translation>%1 [ V%2 ] by Brellum: shop decoration made simple</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>.</source>
        <comment>the full stop added at a message&apos;s end</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a field&apos;s caption, then the message about its text</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewDesignFromCode</name>
    <message>
        <source>The file &quot;%1&quot; is not search-box code: line %2, %3 expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text on the clipboard is not search-box code: line %1, %2 expected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnStyles</name>
    <message>
        <source>样式文件 (*.json)</source>
        <translation>Style files (*.json)</translation>
    </message>
    <message>
        <source>保存为样式</source>
        <translation>Save as Style</translation>
    </message>
    <message>
        <source>样式名称：</source>
        <translation>Style name:</translation>
    </message>
    <message>
        <source>已有名为“%1”的样式。要替换它吗？</source>
        <translation>A style named “%1” exists already. Replace it?</translation>
    </message>
    <message>
        <source>重命名样式</source>
        <translation>Rename Style</translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>要删除样式“%1”吗？</source>
        <translation>Delete the style “%1”?</translation>
    </message>
    <message>
        <source>我的样式</source>
        <translation>My styles</translation>
    </message>
    <message>
        <source>你已有名为“%1”的样式。要用导入的样式替换它、两者都保留（导入的改名），还是跳过导入的这一个？</source>
        <translation>You have a style named “%1” already. Replace it with the imported one, keep both (the imported one renamed), or skip the imported one?</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>Database &quot;%1&quot; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SQL statement provided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unqry1: Field &apos;%1&apos; not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset style &quot;%1&quot; (%2) is not in the preset database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset database did not answer within a second; the query was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewGuard</name>
    <message>
        <source>预览页的渲染进程意外结束，预览已变成空白（页面可能太大，超出了浏览器的内存）。设计没有改变。<byte value="xd"/>
要重新加载预览吗？</source>
        <translation>The preview page&apos;s renderer ended unexpectedly and the preview is blank (the page may be too large for the browser&apos;s memory). The design has not changed.<byte value="xd"/>
Load the preview again?</translation>
    </message>
</context>
<context>
    <name>PreviewGuide</name>
    <message>
        <source>店铺导航栏（底部 30 px）</source>
        <translation>Shop navigation bar (bottom 30 px)</translation>
    </message>
</context>
<context>
    <name>PreviewPage</name>
    <message>
        <source>温馨提示：以实际安装效果为准！</source>
        <translation>Note: the box as installed in your shop is what counts!</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>实时预览已暂停：预览页太大，浏览器显示不了。点“调试 ”重试。</source>
        <translation>Live preview paused: the page is too large for the browser. Click “Show” to try again.</translation>
    </message>
</context>
<context>
    <name>RecoveryAtStart</name>
    <message numerus="yes">
        <source>发现 %n 个未保存的设计（程序上次意外退出）</source>
        <translation>
            <numerusform>Found %n unsaved design (the program ended unexpectedly last time)</numerusform>
            <numerusform>Found %n unsaved designs (the program ended unexpectedly last time)</numerusform>
        </translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>%1
It stays where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
It was kept as &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>It is not an object of the file, the time and the design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open recovery copy &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingCaption</name>
    <message>
        <source>店铺地址</source>
        <translation>Shop address</translation>
    </message>
    <message>
        <source>距顶</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>距左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>文字色</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>边线宽</source>
        <translation>Border width</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>热词色</source>
        <translation>Hot word colour</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>默认样式</source>
        <translation>Preset style</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>自定义背景图</source>
        <translation>Background image</translation>
    </message>
    <message>
        <source>左缩进</source>
        <translation>Left indent</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>Hot words</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>超级链接</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>店铺类型</source>
        <translation>Shop type</translation>
    </message>
    <message>
        <source>应用场景</source>
        <translation>Used in</translation>
    </message>
    <message>
        <source>自定义代码</source>
        <translation>Custom code</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>malformed JSON at offset %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings must be a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; must be a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; holds a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; must be true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duplicate key &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; holds an unpaired surrogate, which is no character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoredValues</name>
    <message>
        <source>选择默认样式</source>
        <translation>Choose a preset style</translation>
    </message>
    <message>
        <source>红色-火爆</source>
        <translation>Red - Hot</translation>
    </message>
    <message>
        <source>橙色-温馨</source>
        <translation>Orange - Warm</translation>
    </message>
    <message>
        <source>黄色-可爱</source>
        <translation>Yellow - Cute</translation>
    </message>
    <message>
        <source>绿色-健康</source>
        <translation>Green - Fresh</translation>
    </message>
    <message>
        <source>蓝色-科技</source>
        <translation>Blue - Tech</translation>
    </message>
    <message>
        <source>黑色-通用</source>
        <translation>Black - Classic</translation>
    </message>
    <message>
        <source>灰色-通用</source>
        <translation>Grey - Classic</translation>
    </message>
    <message>
        <source>无图片</source>
        <translation>No pictures</translation>
    </message>
    <message>
        <source>专业版</source>
        <translation>Professional</translation>
    </message>
    <message>
        <source>天猫版</source>
        <translation>Tmall</translation>
    </message>
    <message>
        <source>基础版</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>店招</source>
        <translation>Shop sign</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom area</translation>
    </message>
</context>
<context>
    <name>StyleFile</name>
    <message>
        <source>&quot;%1&quot; is not a style setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a style must be a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a style file is a JSON object with a &quot;styles&quot; list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>style %1 in the list is not a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>style %1 in the list has no valid name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the style &quot;%1&quot; is in the file twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>style &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open style file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyleGallery</name>
    <message>
        <source>样式库</source>
        <translation>Style Gallery</translation>
    </message>
    <message>
        <source>方向键选择样式，回车或双击应用到当前设计，Esc 关闭。</source>
        <translation>Choose a style with the arrow keys; Enter or a double-click applies it to the design, Esc closes.</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>应用(&amp;A)</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>保存为样式(&amp;S)...</source>
        <translation>&amp;Save as Style...</translation>
    </message>
    <message>
        <source>重命名(&amp;R)...</source>
        <translation>&amp;Rename...</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>导入(&amp;I)...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>导出(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>正在绘制…</source>
        <translation>drawing…</translation>
    </message>
    <message>
        <source>没有图片</source>
        <translation>no picture</translation>
    </message>
    <message>
        <source>我的样式</source>
        <translation>Own style</translation>
    </message>
    <message>
        <source>自带样式</source>
        <translation>Shipped style</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>StyleSample</name>
    <message>
        <source>热搜词：</source>
        <translation>Hot:</translation>
    </message>
    <message>
        <source>新品</source>
        <translation>New</translation>
    </message>
    <message>
        <source>连衣裙</source>
        <translation>Dresses</translation>
    </message>
    <message>
        <source>包邮</source>
        <translation>Free shipping</translation>
    </message>
</context>
<context>
    <name>Tfrmsearch</name>
    <message>
        <source>店铺地址：</source>
        <translation>Shop address:</translation>
    </message>
    <message>
        <source>距顶：</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>距左：</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>调试 </source>
        <translation>Show</translation>
    </message>
    <message>
        <source>实时预览</source>
        <translation>Live preview</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>其他设置</source>
        <translation>More settings</translation>
    </message>
    <message>
        <source>搜索框设置</source>
        <translation>Search box</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>效果预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>图片空间</source>
        <translation>Image space</translation>
    </message>
    <message>
        <source>进入空间</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>方便i调用图片空间中的相关图片信息</source>
        <translation>Look up the pictures in your image space</translation>
    </message>
    <message>
        <source>店铺类型：</source>
        <translation>Shop type:</translation>
    </message>
    <message>
        <source>应用场景：</source>
        <translation>Used in:</translation>
    </message>
    <message>
        <source>提示：放置要叠加的版块自定义代码，例如店招就放置店招的自定义代码</source>
        <translation>Note: paste the code of the block under the box here, e.g. the shop sign&apos;s code</translation>
    </message>
    <message>
        <source>★视频教程★(&amp;V)</source>
        <translation>★&amp;Video Tutorials★</translation>
    </message>
    <message>
        <source>设计(&amp;D)</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Recent Designs</translation>
    </message>
    <message>
        <source>官方网站(&amp;W)</source>
        <translation>&amp;Website</translation>
    </message>
    <message>
        <source>检测更新(&amp;N)</source>
        <translation>Check for &amp;New Version</translation>
    </message>
    <message>
        <source>关于软件(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>淘宝网店(&amp;T)</source>
        <translation>Our &amp;Taobao Shop</translation>
    </message>
    <message>
        <source>使用教程</source>
        <translation>Tutorial Video</translation>
    </message>
    <message>
        <source>自学教程</source>
        <translation>Tutorial Download</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>距顶滑块</source>
        <translation>Top slider</translation>
    </message>
    <message>
        <source>距左滑块</source>
        <translation>Left slider</translation>
    </message>
    <message>
        <source>自定义代码</source>
        <translation>Custom code</translation>
    </message>
    <message>
        <source>工具(&amp;L)</source>
        <translation>Too&amp;ls</translation>
    </message>
    <message>
        <source>通栏转换(&amp;C)...</source>
        <translation>Banner &amp;Converter...</translation>
    </message>
    <message>
        <source>友情提示</source>
        <translation>About</translation>
    </message>
    <message>
        <source>下载密码</source>
        <translation>Download password</translation>
    </message>
    <message>
        <source>密码﹝%1﹞</source>
        <translation>Password: %1</translation>
    </message>
    <message>
        <source>店铺类型</source>
        <translation>Shop type</translation>
    </message>
    <message>
        <source>应用场景</source>
        <translation>Used in</translation>
    </message>
    <message>
        <source>适合宽度</source>
        <translation>Fit Width</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>样式库(&amp;G)...</source>
        <translation>Style &amp;Gallery...</translation>
    </message>
    <message>
        <source>看看每种样式的效果，选一种应用到设计</source>
        <translation>See how each style looks, and apply one to the design</translation>
    </message>
    <message>
        <source>保存为样式(&amp;Y)...</source>
        <translation>Save as St&amp;yle...</translation>
    </message>
    <message>
        <source>从代码新建(&amp;C)...</source>
        <translation>New from &amp;Code...</translation>
    </message>
    <message>
        <source>从剪贴板新建(&amp;B)</source>
        <translation>New from Clip&amp;board</translation>
    </message>
    <message numerus="yes">
        <source>软件不仅针对店招部分添加搜索框，还支持店铺（淘宝、天猫）首页任意自定义中添加:<byte value="xd"/>
1、软件增加自动通栏转化！<byte value="xd"/>
2、软件%n种默认搜索框样式及素材！<byte value="xd"/>
3、增加版本选择（方便转化通栏代码）及应用场景（店招或者自定义）！</source>
        <translation>
            <numerusform>The program adds a search box not only to the shop sign but to any custom area of a shop&apos;s (Taobao, Tmall) home page:<byte value="xd"/>
1. Automatic full-width banner conversion!<byte value="xd"/>
2. %n preset search box style with its materials!<byte value="xd"/>
3. Shop edition (for the banner conversion) and place of use (shop sign or custom area)!</numerusform>
            <numerusform>The program adds a search box not only to the shop sign but to any custom area of a shop&apos;s (Taobao, Tmall) home page:<byte value="xd"/>
1. Automatic full-width banner conversion!<byte value="xd"/>
2. %n preset search box styles with their materials!<byte value="xd"/>
3. Shop edition (for the banner conversion) and place of use (shop sign or custom area)!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tfrmtonglan3</name>
    <message>
        <source>通栏模块</source>
        <translation>Full-width banner</translation>
    </message>
    <message>
        <source>专业版</source>
        <translation>Professional</translation>
    </message>
    <message>
        <source>天猫店</source>
        <translation>Tmall</translation>
    </message>
    <message>
        <source>基础版</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>预览一下</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>版块宽度：</source>
        <translation>Block width:</translation>
    </message>
    <message>
        <source>版块高度：</source>
        <translation>Block height:</translation>
    </message>
    <message>
        <source>转化后高度为：</source>
        <translation>Converted height:</translation>
    </message>
    <message>
        <source>导入代码</source>
        <translation>Import code</translation>
    </message>
    <message>
        <source>下面输入您自定义的html代码，如果您的版块是1100px * 500px 那么上方的板块宽度则为1100 版块高度则为 500 ：</source>
        <translation>Enter your custom HTML below. For a block of 1100px * 500px the block width above is 1100 and the block height 500:</translation>
    </message>
    <message>
        <source>【重要】转化并提取代码</source>
        <translation>[Important] Convert and copy the code</translation>
    </message>
    <message>
        <source>备注说明：

通过本功能还可以实现，基础版转专业版效果，比如你要在基础版店铺安装一个950效果，先通过本软件的相关功能生成

代码或者，自己自定义html代码，然后将代码粘贴到上面的输入框中，步骤如下：

1、版本类型选择基础版

2、宽度设置为950px，高度的话选择你的自定义代码的高度

3、输入您的自定义代码到代码区

4、点击转化，此时代码已经转化完毕并复制成功，直接安装到店铺就可以了！</source>
        <translation>Notes:

This also gives a basic shop the professional edition&apos;s look. To put a 950 design into a basic shop, first make its

code with this program or write your own HTML, then paste it into the field above:

1. Choose the basic edition

2. Set the width to 950px and the height to your code&apos;s height

3. Enter your custom code into the code field

4. Click convert: the code is converted and copied, ready to put into your shop!</translation>
    </message>
    <message>
        <source>贴入</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>自定义代码</source>
        <translation>Custom code</translation>
    </message>
    <message>
        <source>转化后的代码</source>
        <translation>Converted code</translation>
    </message>
    <message>
        <source>提示信息</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>这里是自动数据，一般不作修改！</source>
        <translation>This value is derived automatically; it rarely needs changing!</translation>
    </message>
    <message>
        <source>如果DW代码复制进来显示乱码，别紧张，将DW的代码复制到任意TXT文档后，在从TXT复制出来粘贴到“导入代码”下方的代码框，就木有问题了，或者将dw编辑的html文件保存，点击软件的导入代码！</source>
        <translation>If code copied from Dreamweaver shows garbled, don&apos;t worry: copy it into any TXT document, then copy it from there into the code field below Import code, and all is well. Or save the HTML file in Dreamweaver and click Import code!</translation>
    </message>
</context>
<context>
    <name>ToolIO</name>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory for this input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolMessages</name>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a setting&apos;s caption, its key in the settings file, then the message about its text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an option, then the message about its value</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolParser</name>
    <message>
        <source>%1 is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserStyleStore</name>
    <message>
        <source>the query ran longer than a second and was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schema version %1, where this program reads version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the style &quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A style&apos;s name needs a character besides spaces and fits on one line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a shipped style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no style named &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style database &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The style database &quot;%1&quot; cannot be read: %2
It could not be set aside as &quot;%3&quot; either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The style database &quot;%1&quot; cannot be read: %2
It was set aside as &quot;%3&quot;; the next style saved starts a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A style named &quot;%1&quot; exists already</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>banner-convert</name>
    <message>
        <source>one input file at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown edition &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--edition is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not text in UTF-8, UTF-16, GBK or GB18030</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: banner-convert --edition professional|tmall|basic [--width W] [--height H]
                      [--converted-height C] [FILE|-]
       banner-convert --version

Reads HTML code from FILE, or from standard input when FILE is &quot;-&quot; or missing,
and writes the full-width banner code to standard output as UTF-8. A UTF-8 or
UTF-16 byte-order mark decides the input&apos;s encoding; without one it is UTF-16
when zero bytes show it, else UTF-8 when valid, else GB18030 (GBK). Line breaks
become CR LF.

  --width W             block width, a decimal number with the regional
                        separator (default 1920); the code gets a period
  --height H            block height (default 400)
  --converted-height C  height of the outer block (default: the height minus
                        20, or 400 while the height is 400 or empty)

Exit status: 0 converted; 1 the width or height is not a number (the message
is on standard error); 2 bad arguments, a width, height or converted height
of zero or less, an input that cannot be read, is not text or is larger than
256 MiB, output that cannot be written, or not enough memory.
</source>
        <translation>Usage: banner-convert --edition professional|tmall|basic [--width W] [--height H]
                      [--converted-height C] [FILE|-]
       banner-convert --version

Reads HTML code from FILE, or from standard input when FILE is &quot;-&quot; or missing,
and writes the full-width banner code to standard output as UTF-8. A UTF-8 or
UTF-16 byte-order mark decides the input&apos;s encoding; without one it is UTF-16
when zero bytes show it, else UTF-8 when valid, else GB18030 (GBK). Line breaks
become CR LF.

  --width W             block width, a decimal number with the regional
                        separator (default 1920); the code gets a period
  --height H            block height (default 400)
  --converted-height C  height of the outer block (default: the height minus
                        20, or 400 while the height is 400 or empty)

Exit status: 0 converted; 1 the width or height is not a number (the message
is on standard error); 2 bad arguments, a width, height or converted height
of zero or less, an input that cannot be read, is not text or is larger than
256 MiB, output that cannot be written, or not enough memory.
</translation>
    </message>
</context>
<context>
    <name>searchbox-compose</name>
    <message>
        <source>unexpected arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the scene (cbb2) 店招 or 自定义 first, then extract the code!</source>
        <translation>Choose the scene (cbb2) 店招 or 自定义 first, then extract the code!</translation>
    </message>
    <message>
        <source>no style is named &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: searchbox-compose [--style NAME] [FILE|-]
       searchbox-compose --extract [--style NAME] [FILE|-]
       searchbox-compose --check [--style NAME] [FILE|-]
       searchbox-compose --from-code [FILE|-]
       searchbox-compose --defaults
       searchbox-compose --version

Reads the search-box settings as a JSON object from FILE, or from standard
input when FILE is &quot;-&quot; or missing, and writes the search-box code to
standard output as UTF-8 with CR LF line ends.

Keys are the setting names (edtshop, edtwenbenkuan, mmoreci, ...); values are
strings, and true or false for chk2, rb1 and rb2. A missing key keeps its
default; --defaults prints every setting with its default as a starting point.
A design saved by the window is such a file; cbb1 and cbb2 do not change the
code.

--extract writes what &quot;提取&quot; copies for the design instead: the code as it
is for the scene (cbb2) 店招, and for 自定义 the full-width banner for the
shop type (cbb1) with the custom area&apos;s width and height.

--check prints what the shop will not show as designed, one finding a line
as &quot;warning: &lt;setting&gt;: &lt;message&gt;&quot;, and nothing for a design without any;
the exit status is 0 either way.

--from-code reads search-box code instead (as this program writes it, as a
banner for any shop type, or as older versions wrote it) and writes the design
whose code it is, as --defaults writes settings. The code may be UTF-8, UTF-16
or GBK (GB18030), as banner-convert reads it.

--style NAME applies a style to the design first, as choosing it in the
window does: a shipped one by its caption (红色-火爆, ...) or one of your own.
They are read from ${XDG_DATA_HOME:-~/.local/share}/searchbox-designer, the
window&apos;s working directory (styles.db, and search.db or the installed one).

Exit status: 0 done; 1 a size is not a number, no scene is chosen, or the text
is not search-box code (the message is on standard error); 2 bad arguments,
an input that cannot be read or is not text, a bad settings file or one
larger than 256 MiB, an unknown style or one that cannot be read, a size
that would make a block of no size (a custom-area width that is not a
positive number, a banner height or converted height of zero or less), a code
that would be larger than 256 MiB, output that cannot be written, or not
enough memory.
</source>
        <translation>Usage: searchbox-compose [--style NAME] [FILE|-]
       searchbox-compose --extract [--style NAME] [FILE|-]
       searchbox-compose --check [--style NAME] [FILE|-]
       searchbox-compose --from-code [FILE|-]
       searchbox-compose --defaults
       searchbox-compose --version

Reads the search-box settings as a JSON object from FILE, or from standard
input when FILE is &quot;-&quot; or missing, and writes the search-box code to
standard output as UTF-8 with CR LF line ends.

Keys are the setting names (edtshop, edtwenbenkuan, mmoreci, ...); values are
strings, and true or false for chk2, rb1 and rb2. A missing key keeps its
default; --defaults prints every setting with its default as a starting point.
A design saved by the window is such a file; cbb1 and cbb2 do not change the
code.

--extract writes what &quot;提取&quot; copies for the design instead: the code as it
is for the scene (cbb2) 店招, and for 自定义 the full-width banner for the
shop type (cbb1) with the custom area&apos;s width and height.

--check prints what the shop will not show as designed, one finding a line
as &quot;warning: &lt;setting&gt;: &lt;message&gt;&quot;, and nothing for a design without any;
the exit status is 0 either way.

--from-code reads search-box code instead (as this program writes it, as a
banner for any shop type, or as older versions wrote it) and writes the design
whose code it is, as --defaults writes settings. The code may be UTF-8, UTF-16
or GBK (GB18030), as banner-convert reads it.

--style NAME applies a style to the design first, as choosing it in the
window does: a shipped one by its caption (红色-火爆, ...) or one of your own.
They are read from ${XDG_DATA_HOME:-~/.local/share}/searchbox-designer, the
window&apos;s working directory (styles.db, and search.db or the installed one).

Exit status: 0 done; 1 a size is not a number, no scene is chosen, or the text
is not search-box code (the message is on standard error); 2 bad arguments,
an input that cannot be read or is not text, a bad settings file or one
larger than 256 MiB, an unknown style or one that cannot be read, a size
that would make a block of no size (a custom-area width that is not a
positive number, a banner height or converted height of zero or less), a code
that would be larger than 256 MiB, output that cannot be written, or not
enough memory.
</translation>
    </message>
    <message>
        <source>%1 is not text in UTF-8, UTF-16, GBK or GB18030</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
