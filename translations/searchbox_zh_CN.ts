<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Stream write error. Cannot write file &quot;%1&quot;</source>
        <translation>写入数据流出错，无法写入文件“%1”</translation>
    </message>
    <message>
        <source>Stream write error. Cannot write file &quot;%1&quot;: %2</source>
        <translation>写入数据流出错，无法写入文件“%1”：%2</translation>
    </message>
</context>
<context>
    <name>BoxSettingsPage</name>
    <message>
        <source>默认样式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关键字：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义背景图：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左缩进：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按钮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>检查结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>问题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在预览上显示参考线（不进入代码）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义区的轮廓；150 px 高的店招另标出 120 px 线和底部 30 px 的店铺导航栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除示例热词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除示例代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在逗号处拆分热词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有发现问题：店铺会按设计显示这个搜索框。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>店铺不会按设计显示的地方（选一项转到它的设置）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <comment>a field&apos;s caption, then the title of its group</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckView</name>
    <message>
        <source>打开检查结果：店铺不会按设计显示的地方</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查：没有问题</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>检查：%n 个问题</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeFileDialog</name>
    <message>
        <source>代码文件 (*.html *.htm *.txt);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodeImport</name>
    <message>
        <source>Cannot read file &quot;%1&quot;. It is not text in UTF-8, UTF-16, GBK or GB18030</source>
        <translation>无法读取文件“%1”。它不是 UTF-8、UTF-16、GBK 或 GB18030 编码的文本</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It is UTF-8 text cut off inside its last character</source>
        <translation>无法读取文件“%1”，它是在最后一个字符中间被截断的 UTF-8 文本</translation>
    </message>
</context>
<context>
    <name>ColourSettingsPage</name>
    <message>
        <source>文本框相关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字色：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按钮相关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边框相关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边线宽：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热词色：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边线宽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>The search-box code would be larger than %1 MiB</source>
        <translation>搜索框代码将超过 %1 MiB</translation>
    </message>
</context>
<context>
    <name>ConverterPreview</name>
    <message>
        <source>通栏预览</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConverterTool</name>
    <message>
        <source>设计未能生成代码，转换器从空白开始：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecimalText</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>“%1”不是有效的小数</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a positive size</source>
        <translation>%1：“%2”不是正的尺寸</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a positive size</source>
        <translation>“%1”不是正的尺寸</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Converted height (the height minus 20)</source>
        <translation>转化后高度（高度减 20）</translation>
    </message>
</context>
<context>
    <name>DesignCheck</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a word or text that a message names</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of quoted words</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of a list of quoted words</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <comment>more quoted words</comment>
        <translation>%1及另外 %2 个</translation>
    </message>
    <message>
        <source>The search box starts %1 px left of the custom area, and the shop cuts that part off. Set it to 0 or more.</source>
        <translation>搜索框超出自定义区左边 %1 像素，店铺里这部分会被裁掉。请设为 0 或更大。</translation>
    </message>
    <message>
        <source>The search box reaches %1 px past the right edge of the custom area (%2 px wide), and the shop cuts that part off. Move it left or make the box narrower.</source>
        <translation>搜索框超出自定义区右边 %1 像素（自定义区宽 %2 像素），店铺里这部分会被裁掉。请左移或把搜索框改窄。</translation>
    </message>
    <message>
        <source>The search box starts %1 px above the custom area, and the shop cuts that part off. Set it to 0 or more.</source>
        <translation>搜索框超出自定义区顶部 %1 像素，店铺里这部分会被裁掉。请设为 0 或更大。</translation>
    </message>
    <message>
        <source>The search box reaches %1 px below the custom area (%2 px high), and the shop cuts that part off. Move it up or make the area taller.</source>
        <translation>搜索框超出自定义区底部 %1 像素（自定义区高 %2 像素），店铺里这部分会被裁掉。请上移或加大自定义区高度。</translation>
    </message>
    <message>
        <source>The search box reaches %1 px into the bottom 30 px of the shop sign, where the shop&apos;s navigation bar covers it. Keep it within the top 120 px.</source>
        <translation>搜索框伸入店招底部 30 像素的导航栏 %1 像素，店铺里会被导航栏遮住。请让它留在上方 120 像素内。</translation>
    </message>
    <message>
        <source>Not a web address starting with http:// or https://, so the shop&apos;s search and hot-word links lead nowhere. Type the shop&apos;s full address without quotes or spaces, for example https://yourshop.taobao.com.</source>
        <translation>不是以 http:// 或 https:// 开头的网址，店铺里的搜索和热词链接会打不开。请填写完整的店铺地址，不带引号和空格，例如 https://yourshop.taobao.com。</translation>
    </message>
    <message>
        <source>Neither a web address starting with http:// or https:// nor &quot;#&quot; or a path starting with &quot;/&quot;, so the extra button leads nowhere. Type the full address of the page to open.</source>
        <translation>不是以 http:// 或 https:// 开头的网址，也不是“#”或以“/”开头的路径，附加按钮会打不开。请填写要打开页面的完整地址。</translation>
    </message>
    <message>
        <source>Still holds %1 from the sample hot words, which the shop shows as links. Clear the sample words and type your own.</source>
        <translation>仍有示例热词%1，店铺里会显示为热词链接。请清除示例词，填写自己的热词。</translation>
    </message>
    <message>
        <source>%1 holds a comma, but hot words are separated by %2 only, so the shop shows it as one link. Split it at its commas.</source>
        <translation>%1含有逗号，但热词只以%2分隔，店铺里会显示为一个链接。请在逗号处拆开。</translation>
    </message>
    <message>
        <source>%1 hold commas, but hot words are separated by %2 only, so the shop shows each as one link. Split them at their commas.</source>
        <translation>%1含有逗号，但热词只以%2分隔，店铺里每个都会显示为一个链接。请在逗号处拆开。</translation>
    </message>
    <message>
        <source>Still holds the sample text %1, which the shop shows as page text. Clear it and paste your own code.</source>
        <translation>仍有示例文字%1，店铺里会显示为页面文字。请清除后粘贴自己的代码。</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <comment>a piece of markup and the line of the custom HTML it is on</comment>
        <translation>第 %2 行的 %1</translation>
    </message>
    <message>
        <source>The shop&apos;s custom-code area drops %1, so the shop will not look like the preview. Leave out scripts, put styles in style attributes and use class in place of id.</source>
        <translation>店铺的自定义代码区会去掉%1，店铺里的效果会与预览不同。请去掉脚本，把样式写进 style 属性，用 class 代替 id。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of places in the code</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of a list of places in the code</comment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <comment>more places in the code</comment>
        <translation>%1及另外 %2 处</translation>
    </message>
    <message>
        <source>%1 does not fit in one row and will not show in the shop. Use fewer or shorter hot words.</source>
        <translation>%1放不下一行，店铺里不会显示。请减少或缩短热词。</translation>
    </message>
    <message>
        <source>%1 do not fit in one row and will not show in the shop. Use fewer or shorter hot words.</source>
        <translation>%1放不下一行，店铺里不会显示。请减少或缩短热词。</translation>
    </message>
    <message>
        <source>The caption needs %1 px but its button is %2 px wide, so the shop cuts it. Shorten the caption or widen the button.</source>
        <translation>按钮文字需要 %1 像素宽，但按钮只有 %2 像素宽，店铺里会被截断。请缩短文字或加宽按钮。</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 px but its box %3 × %4 px, so it repeats with visible seams. Use a picture at least as large as the box, or make the box smaller.</source>
        <translation>图片为 %1 × %2 像素，但所在的框为 %3 × %4 像素，图片会重复平铺并露出接缝。请换用不小于框的图片，或把框改小。</translation>
    </message>
</context>
<context>
    <name>DesignDocument</name>
    <message>
        <source>设计文件 (*.json);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设计文件“%1”在打开或上次保存之后已被修改，是否覆盖？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设计“%1”已修改，是否保存？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>Cannot open design file &quot;%1&quot;. %2</source>
        <translation>无法打开设计文件“%1”：%2</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>文件不是 UTF-8 文本</translation>
    </message>
</context>
<context>
    <name>DesignFromCode</name>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>the end of the line</source>
        <translation>行尾</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>a hot word</source>
        <translation>热搜词</translation>
    </message>
    <message>
        <source>a number above zero</source>
        <translation>大于零的数</translation>
    </message>
    <message>
        <source>the end of the code</source>
        <translation>代码结尾</translation>
    </message>
    <message>
        <source>This is not search-box code: line %1, %2 expected</source>
        <translation>这段代码不是搜索框代码：第 %1 行，缺少 %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保留两者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跳过</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>ExtraSettingsPage</name>
    <message>
        <source>热词相关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上方热词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下方热词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双击清空，中文逗号隔开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收藏按钮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启辅助按钮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字色：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义背景图：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超级链接：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Extraction</name>
    <message>
        <source>请先在“应用场景”中选择店招或自定义，再提取代码！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开什么国际玩笑，空空如也，你的先调试好搜索框后再提取我啊！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代码调试并提取完毕，放置到店铺自定义源码区中吧！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已复制%1通栏代码（%2 × %3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代码调试完毕，已转化为%1通栏代码（%2 × %3）并复制，放置到店铺自定义源码区中吧！</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1

不过检查发现 %n 个问题，店铺不会完全按设计显示。第一个——%2
全部问题见预览下方的“检查”。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>无法读取文件“%1”。%2</translation>
    </message>
    <message>
        <source>file to open is a directory</source>
        <translation>要打开的是一个文件夹</translation>
    </message>
    <message>
        <source>file to open is a FIFO</source>
        <translation>要打开的是一个 FIFO（命名管道）</translation>
    </message>
    <message>
        <source>file to open is a device</source>
        <translation>要打开的是一个设备</translation>
    </message>
    <message>
        <source>file to open is a socket</source>
        <translation>要打开的是一个套接字</translation>
    </message>
    <message>
        <source>file to open is not a regular file</source>
        <translation>要打开的不是普通文件</translation>
    </message>
    <message>
        <source>No file name specified</source>
        <translation>未指定文件名</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>文件大于 %1 MiB</translation>
    </message>
</context>
<context>
    <name>ImageSpace</name>
    <message>
        <source>无法连接图片空间，请检查网络连接后再点“进入空间”。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 [ V%2 ]——Brellum 出品，装修更简单</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>.</source>
        <comment>the full stop added at a message&apos;s end</comment>
        <translation>。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a field&apos;s caption, then the message about its text</comment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>NewDesignFromCode</name>
    <message>
        <source>The file &quot;%1&quot; is not search-box code: line %2, %3 expected</source>
        <translation>文件“%1”不是搜索框代码：第 %2 行，缺少 %3</translation>
    </message>
    <message>
        <source>The clipboard holds no text</source>
        <translation>剪贴板中没有文本</translation>
    </message>
    <message>
        <source>The text on the clipboard is not search-box code: line %1, %2 expected</source>
        <translation>剪贴板中的文本不是搜索框代码：第 %1 行，缺少 %2</translation>
    </message>
</context>
<context>
    <name>OwnStyles</name>
    <message>
        <source>样式文件 (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存为样式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样式名称：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已有名为“%1”的样式。要替换它吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名样式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>要删除样式“%1”吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的样式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你已有名为“%1”的样式。要用导入的样式替换它、两者都保留（导入的改名），还是跳过导入的这一个？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>Database &quot;%1&quot; does not exist</source>
        <translation>数据库“%1”不存在</translation>
    </message>
    <message>
        <source>No SQL statement provided</source>
        <translation>没有提供 SQL 语句</translation>
    </message>
    <message>
        <source>unqry1: Field &apos;%1&apos; not found</source>
        <translation>unqry1：找不到字段“%1”</translation>
    </message>
    <message>
        <source>The preset style &quot;%1&quot; (%2) is not in the preset database</source>
        <translation>预设样式“%1”（%2）不在预设数据库中</translation>
    </message>
    <message>
        <source>The preset database did not answer within a second; the query was stopped</source>
        <translation>预设数据库一秒内没有响应，查询已停止</translation>
    </message>
    <message>
        <source>Database &quot;%1&quot;: %2</source>
        <translation>数据库“%1”：%2</translation>
    </message>
</context>
<context>
    <name>PreviewGuard</name>
    <message>
        <source>预览页的渲染进程意外结束，预览已变成空白（页面可能太大，超出了浏览器的内存）。设计没有改变。<byte value="xd"/>
要重新加载预览吗？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewGuide</name>
    <message>
        <source>店铺导航栏（底部 30 px）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewPage</name>
    <message>
        <source>温馨提示：以实际安装效果为准！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>实时预览已暂停：预览页太大，浏览器显示不了。点“调试 ”重试。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryAtStart</name>
    <message numerus="yes">
        <source>发现 %n 个未保存的设计（程序上次意外退出）</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>未命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
It stays where it is.</source>
        <translation>%1
它仍留在原处。</translation>
    </message>
    <message>
        <source>%1
It was kept as &quot;%2&quot;.</source>
        <translation>%1
它已被移到一旁，改名为“%2”。</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>It is not an object of the file, the time and the design.</source>
        <translation>它不是由文件、时间和设计组成的对象。</translation>
    </message>
    <message>
        <source>Cannot open recovery copy &quot;%1&quot;. %2</source>
        <translation>无法打开恢复副本“%1”：%2</translation>
    </message>
</context>
<context>
    <name>SettingCaption</name>
    <message>
        <source>店铺地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距顶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距左</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边线宽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热词色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认样式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关键字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义背景图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左缩进</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超级链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>店铺类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用场景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义代码</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>malformed JSON at offset %1: %2</source>
        <translation>JSON 格式错误，第 %1 个字节处：%2</translation>
    </message>
    <message>
        <source>the settings must be a JSON object</source>
        <translation>设置必须是一个 JSON 对象</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; must be a string</source>
        <translation>设置“%1”必须是字符串</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; holds a NUL character</source>
        <translation>设置“%1”含有 NUL 字符</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; must be true or false</source>
        <translation>设置“%1”必须是 true 或 false</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot;</source>
        <translation>未知的设置“%1”</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation>对象没有结束</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>缺少名称后的冒号</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>数组没有结束</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>缺少值之间的逗号</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>值无效</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>数字后意外结束</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>数字无效</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>转义序列无效</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>字符串不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>字符串没有结束</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>逗号后缺少对象</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>文档嵌套太深</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>文档太大</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>文档末尾有多余内容</translation>
    </message>
    <message>
        <source>duplicate key &quot;%1&quot;</source>
        <translation>键“%1”重复</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; holds an unpaired surrogate, which is no character</source>
        <translation>设置“%1”含有不成对的代理项，它不是字符</translation>
    </message>
</context>
<context>
    <name>StoredValues</name>
    <message>
        <source>选择默认样式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红色-火爆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>橙色-温馨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黄色-可爱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绿色-健康</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蓝色-科技</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑色-通用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>灰色-通用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>专业版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天猫版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基础版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>店招</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyleFile</name>
    <message>
        <source>&quot;%1&quot; is not a style setting</source>
        <translation>“%1”不是样式设置</translation>
    </message>
    <message>
        <source>a style must be a JSON object</source>
        <translation>样式必须是 JSON 对象</translation>
    </message>
    <message>
        <source>a style file is a JSON object with a &quot;styles&quot; list</source>
        <translation>样式文件必须是含有“styles”列表的 JSON 对象</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>未知的键“%1”</translation>
    </message>
    <message>
        <source>style %1 in the list is not a JSON object</source>
        <translation>列表中的第 %1 个样式不是 JSON 对象</translation>
    </message>
    <message>
        <source>style %1 in the list has no valid name</source>
        <translation>列表中的第 %1 个样式没有有效的名称</translation>
    </message>
    <message>
        <source>the style &quot;%1&quot; is in the file twice</source>
        <translation>样式“%1”在文件中出现了两次</translation>
    </message>
    <message>
        <source>style &quot;%1&quot;: %2</source>
        <translation>样式“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot open style file &quot;%1&quot;. %2</source>
        <translation>无法打开样式文件“%1”：%2</translation>
    </message>
</context>
<context>
    <name>StyleGallery</name>
    <message>
        <source>样式库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>方向键选择样式，回车或双击应用到当前设计，Esc 关闭。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存为样式(&amp;S)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名(&amp;R)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入(&amp;I)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出(&amp;E)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在绘制…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的样式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自带样式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyleSample</name>
    <message>
        <source>热搜词：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新品</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连衣裙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>包邮</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tfrmsearch</name>
    <message>
        <source>店铺地址：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距顶：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距左：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调试 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实时预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索框设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>效果预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片空间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进入空间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>方便i调用图片空间中的相关图片信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>店铺类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用场景：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示：放置要叠加的版块自定义代码，例如店招就放置店招的自定义代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>★视频教程★(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设计(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>官方网站(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测更新(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于软件(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>淘宝网店(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用教程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自学教程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距顶滑块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距左滑块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通栏转换(&amp;C)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>友情提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码﹝%1﹞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>店铺类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用场景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>适合宽度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样式库(&amp;G)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>看看每种样式的效果，选一种应用到设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存为样式(&amp;Y)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从代码新建(&amp;C)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从剪贴板新建(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>软件不仅针对店招部分添加搜索框，还支持店铺（淘宝、天猫）首页任意自定义中添加:<byte value="xd"/>
1、软件增加自动通栏转化！<byte value="xd"/>
2、软件%n种默认搜索框样式及素材！<byte value="xd"/>
3、增加版本选择（方便转化通栏代码）及应用场景（店招或者自定义）！</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tfrmtonglan3</name>
    <message>
        <source>通栏模块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>专业版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天猫店</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基础版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览一下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版块宽度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版块高度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转化后高度为：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下面输入您自定义的html代码，如果您的版块是1100px * 500px 那么上方的板块宽度则为1100 版块高度则为 500 ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>【重要】转化并提取代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注说明：

通过本功能还可以实现，基础版转专业版效果，比如你要在基础版店铺安装一个950效果，先通过本软件的相关功能生成

代码或者，自己自定义html代码，然后将代码粘贴到上面的输入框中，步骤如下：

1、版本类型选择基础版

2、宽度设置为950px，高度的话选择你的自定义代码的高度

3、输入您的自定义代码到代码区

4、点击转化，此时代码已经转化完毕并复制成功，直接安装到店铺就可以了！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贴入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转化后的代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这里是自动数据，一般不作修改！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>如果DW代码复制进来显示乱码，别紧张，将DW的代码复制到任意TXT文档后，在从TXT复制出来粘贴到“导入代码”下方的代码框，就木有问题了，或者将dw编辑的html文件保存，点击软件的导入代码！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolIO</name>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>cannot open &quot;%1&quot;: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 大于 %2 MiB</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
    <message>
        <source>not enough memory for this input</source>
        <translation>内存不足，无法处理此输入</translation>
    </message>
</context>
<context>
    <name>ToolMessages</name>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a setting&apos;s caption, its key in the settings file, then the message about its text</comment>
        <translation>%1（%2）：%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an option, then the message about its value</comment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>ToolParser</name>
    <message>
        <source>%1 is given more than once</source>
        <translation>选项 %1 重复给出</translation>
    </message>
</context>
<context>
    <name>UserStyleStore</name>
    <message>
        <source>the query ran longer than a second and was stopped</source>
        <translation>查询超过一秒，已停止</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>schema version %1, where this program reads version %2</source>
        <translation>结构版本为 %1，本程序读取的是版本 %2</translation>
    </message>
    <message>
        <source>the style &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取样式“%1”：%2</translation>
    </message>
    <message>
        <source>A style&apos;s name needs a character besides spaces and fits on one line</source>
        <translation>样式名称须含有空格以外的字符，且只能占一行</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a shipped style</source>
        <translation>“%1”是自带样式的名称</translation>
    </message>
    <message>
        <source>There is no style named &quot;%1&quot;</source>
        <translation>没有名为“%1”的样式</translation>
    </message>
    <message>
        <source>Style database &quot;%1&quot;: %2</source>
        <translation>样式数据库“%1”：%2</translation>
    </message>
    <message>
        <source>The style database &quot;%1&quot; cannot be read: %2
It could not be set aside as &quot;%3&quot; either.</source>
        <translation>无法读取样式数据库“%1”：%2
也无法将它移到一旁，改名为“%3”。</translation>
    </message>
    <message>
        <source>The style database &quot;%1&quot; cannot be read: %2
It was set aside as &quot;%3&quot;; the next style saved starts a new one.</source>
        <translation>无法读取样式数据库“%1”：%2
它已被移到一旁，改名为“%3”；下次保存样式时将新建一个。</translation>
    </message>
    <message>
        <source>A style named &quot;%1&quot; exists already</source>
        <translation>名为“%1”的样式已存在</translation>
    </message>
</context>
<context>
    <name>banner-convert</name>
    <message>
        <source>one input file at most</source>
        <translation>最多只能有一个输入文件</translation>
    </message>
    <message>
        <source>unknown edition &quot;%1&quot;</source>
        <translation>未知的版本“%1”</translation>
    </message>
    <message>
        <source>--edition is required</source>
        <translation>必须给出 --edition</translation>
    </message>
    <message>
        <source>%1 is not text in UTF-8, UTF-16, GBK or GB18030</source>
        <translation>%1 不是 UTF-8、UTF-16、GBK 或 GB18030 编码的文本</translation>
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
        <translation>用法：banner-convert --edition professional|tmall|basic [--width W] [--height H]
                     [--converted-height C] [FILE|-]
      banner-convert --version

从 FILE 读取 HTML 代码（FILE 为“-”或省略时从标准输入读取），把通栏代码以 UTF-8
写到标准输出。UTF-8 或 UTF-16 的字节顺序标记决定输入的编码；没有标记时，零字节
表明是 UTF-16 的就按 UTF-16 读，否则是有效 UTF-8 的按 UTF-8 读，再否则按
GB18030（GBK）读。换行变为 CR LF。

  --width W             区块宽度，按区域设置的小数分隔符书写的小数（默认 1920）；
                        代码中用句点
  --height H            区块高度（默认 400）
  --converted-height C  外层区块的高度（默认：高度减 20；高度为 400 或为空时为 400）

退出状态：0 已转换；1 宽度或高度不是数字（消息在标准错误上）；2 参数错误，宽度、
高度或转化后高度为零或负数，输入无法读取、不是文本或大于 256 MiB，输出无法写入，
或内存不足。
</translation>
    </message>
</context>
<context>
    <name>searchbox-compose</name>
    <message>
        <source>unexpected arguments</source>
        <translation>多余的参数</translation>
    </message>
    <message>
        <source>Choose the scene (cbb2) 店招 or 自定义 first, then extract the code!</source>
        <translation>请先在“应用场景”中选择店招或自定义，再提取代码！</translation>
    </message>
    <message>
        <source>no style is named &quot;%1&quot;</source>
        <translation>没有名为“%1”的样式</translation>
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
        <translation>用法：searchbox-compose [--style NAME] [FILE|-]
      searchbox-compose --extract [--style NAME] [FILE|-]
      searchbox-compose --check [--style NAME] [FILE|-]
      searchbox-compose --from-code [FILE|-]
      searchbox-compose --defaults
      searchbox-compose --version

从 FILE 读取 JSON 对象形式的搜索框设置（FILE 为“-”或省略时从标准输入读取），把
搜索框代码以 UTF-8、CR LF 换行写到标准输出。

键是设置的名称（edtshop、edtwenbenkuan、mmoreci 等）；值是字符串，chk2、rb1 和
rb2 的值是 true 或 false。缺少的键保持默认值；--defaults 打印每个设置及其默认值，
可作为起点。窗口保存的设计就是这样的文件；cbb1 和 cbb2 不改变代码。

--extract 改为写出“提取”为该设计复制的内容：应用场景（cbb2）为店招时是原样的
代码，为自定义时是按店铺类型（cbb1）和自定义区的宽度、高度生成的通栏代码。

--check 打印店铺里不会按设计显示的问题，每条一行，形如
“warning: &lt;设置&gt;: &lt;消息&gt;”；设计没有问题时什么也不打印；两种情况退出状态都是 0。

--from-code 改为读取搜索框代码（本程序写出的代码、任一店铺类型的通栏代码，或旧版本写出的
代码），写出其代码就是这段代码的设计，格式与 --defaults 相同。代码可以是 UTF-8、UTF-16
或 GBK（GB18030），与 banner-convert 的读取方式相同。

--style NAME 先把样式应用到设计上，和在窗口里选择样式一样：内置样式按名称（红色-火爆 等），
或自己保存的样式。样式从 ${XDG_DATA_HOME:-~/.local/share}/searchbox-designer
（窗口的工作目录）读取：styles.db，以及 search.db 或安装的 search.db。

退出状态：0 完成；1 尺寸不是数字，没有选择应用场景，或文本不是搜索框代码（消息在标准错误
上）；2 参数错误，输入无法读取或不是文本，设置文件有误或大于 256 MiB，样式不存在或无法读取，尺寸会使区块没有大小（自定义区宽度不是正数，
通栏高度或转化后高度为零或负数），代码会大于 256 MiB，输出无法写入，或内存不足。
</translation>
    </message>
    <message>
        <source>%1 is not text in UTF-8, UTF-16, GBK or GB18030</source>
        <translation>%1 不是 UTF-8、UTF-16、GBK 或 GB18030 编码的文本</translation>
    </message>
</context>
</TS>
