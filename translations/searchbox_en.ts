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
        <source>Stream write error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodeImport</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It is not text in UTF-8, UTF-16, GBK or GB18030</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecimalText</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>Cannot open design file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than 256 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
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
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>.</source>
        <comment>the full stop added at a message&apos;s end</comment>
        <translation type="unfinished"></translation>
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
        <source>搜索框设置</source>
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
        <source>收藏按钮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启辅助按钮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超级链接：</source>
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
</context>
<context>
    <name>searchbox-compose</name>
    <message>
        <source>unexpected arguments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
