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
        <source>Stream write error</source>
        <translation type="vanished">写入数据流出错</translation>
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
    <name>CodeImport</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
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
        <source>The file is larger than 256 MiB.</source>
        <translation>文件大于 256 MiB</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>文件不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation type="vanished">写入数据流出错</translation>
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
        <source>软件不仅针对店招部分添加搜索框，还支持店铺（淘宝、天猫）首页任意自定义中添加:<byte value="xd"/>
1、软件增加自动通栏转化！<byte value="xd"/>
2、软件7种默认搜索框样式及素材！<byte value="xd"/>
3、增加版本选择（方便转化通栏代码）及应用场景（店招或者自定义）！</source>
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
        <source>如果DW代码复制进来显示乱码，别紧张，将DW的代码复制到任意TXT文档后，在从TXT复制出来粘贴在下面的编辑框，就木有问题了，或者将dw编辑的html文件保存，点击软件的导入代码！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本文档 (*.txt);;html文件 (*.html)</source>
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
</context>
<context>
    <name>searchbox-compose</name>
    <message>
        <source>unexpected arguments</source>
        <translation>多余的参数</translation>
    </message>
    <message>
        <source>%1 is not text in UTF-8, UTF-16, GBK or GB18030</source>
        <translation>%1 不是 UTF-8、UTF-16、GBK 或 GB18030 编码的文本</translation>
    </message>
</context>
</TS>
