<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>DemoCommand</name>
    <message>
        <source>New page</source>
        <translation>新建页面</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation>移到最前</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>移到最后</translation>
    </message>
    <message>
        <source>Toggle fade transition</source>
        <translation>切换淡入淡出过渡</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Page proportion</source>
        <translation>页面比例</translation>
    </message>
    <message>
        <source>Start teaching from…</source>
        <translation>选择授课起始页…</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>授课</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>漫游</translation>
    </message>
    <message>
        <source>Roaming view</source>
        <translation>漫游视图</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>偏好设置…</translation>
    </message>
    <message>
        <source>Apply a changed setting</source>
        <translation>应用更改的设置</translation>
    </message>
    <message>
        <source>Apply the preferences</source>
        <translation>应用偏好设置</translation>
    </message>
</context>
<context>
    <name>DemoExport</name>
    <message>
        <source>Cancel export</source>
        <translation>取消导出</translation>
    </message>
    <message>
        <source>An export is already running.</source>
        <translation>已有导出正在进行。</translation>
    </message>
    <message>
        <source>Exporting %1… (Escape cancels)</source>
        <translation>正在导出 %1…（按 Esc 取消）</translation>
    </message>
    <message>
        <source>Export cancelled: %1 of %2 pages written to %3.</source>
        <translation>导出已取消：%2 页中已有 %1 页写入 %3。</translation>
    </message>
    <message>
        <source>%1 exported to %2.</source>
        <translation>已将 %1导出到 %2。</translation>
    </message>
    <message>
        <source>Only %1 of %2 pages could be written to %3.</source>
        <translation>%2 页中只有 %1 页能写入 %3。</translation>
    </message>
    <message>
        <source>%1 left the lesson during the export and were skipped.</source>
        <translation>%1在导出期间被移出课件，已跳过。</translation>
    </message>
</context>
<context>
    <name>DemoPreferences</name>
    <message>
        <source>Side key: %1</source>
        <translation>侧键：%1</translation>
    </message>
</context>
<context>
    <name>DemoSlideBuilder</name>
    <message>
        <source>Building %1…</source>
        <translation>正在生成 %1…</translation>
    </message>
</context>
<context>
    <name>DemoSlideCommands</name>
    <message>
        <source>Undid “%1”</source>
        <translation>已撤销“%1”</translation>
    </message>
    <message>
        <source>Redid “%1”</source>
        <translation>已重做“%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo “%1”</source>
        <translation>撤销“%1”</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo “%1”</source>
        <translation>重做“%1”</translation>
    </message>
    <message>
        <source>No page is selected.</source>
        <translation>未选中任何页面。</translation>
    </message>
    <message>
        <source>Drag pages</source>
        <translation>拖动页面</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>新建页面</translation>
    </message>
    <message>
        <source>%1 copied.</source>
        <translation>已复制 %1。</translation>
    </message>
    <message>
        <source>A lesson keeps at least one page: copy instead.</source>
        <translation>课件至少要保留一页：请改用复制。</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>%1 cut: Paste puts them back.</source>
        <translation>已剪切 %1：粘贴可放回。</translation>
    </message>
    <message>
        <source>The clipboard holds no pages to paste.</source>
        <translation>剪贴板中没有可粘贴的页面。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>%1 pasted.</source>
        <translation>已粘贴 %1。</translation>
    </message>
    <message>
        <source>A lesson keeps at least one page.</source>
        <translation>课件至少要保留一页。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>%1 deleted: Undo brings them back.</source>
        <translation>已删除 %1：撤销可恢复。</translation>
    </message>
    <message>
        <source>Toggle fade transition</source>
        <translation>切换淡入淡出过渡</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <source>Ran “%1”</source>
        <translation>已执行“%1”</translation>
    </message>
    <message>
        <source>Pages are now %1; content fitted to them.</source>
        <translation>页面比例现为 %1，内容已随之调整。</translation>
    </message>
    <message>
        <source>Pages are now %1.</source>
        <translation>页面比例现为 %1。</translation>
    </message>
    <message>
        <source>%1 — Quillspan lesson preparation</source>
        <translation>%1 — Quillspan 备课</translation>
    </message>
    <message>
        <source>Opened “%1”: %2</source>
        <translation>已打开“%1”：%2</translation>
    </message>
    <message>
        <source>Roaming: drag the page to move around it.</source>
        <translation>漫游：拖动页面即可四处查看。</translation>
    </message>
    <message>
        <source>Roaming off.</source>
        <translation>已关闭漫游。</translation>
    </message>
    <message>
        <source>Export pages to</source>
        <translation>将页面导出到</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open the sample lesson</source>
        <translation>打开示例课件</translation>
    </message>
    <message>
        <source>Open the long sample lesson (%1 pages)</source>
        <translation>打开长示例课件（%1 页）</translation>
    </message>
    <message>
        <source>Export pages as images…</source>
        <translation>将页面导出为图片…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>页面(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Navigator for pages built on demand</source>
        <translation>按需生成页面的导航栏</translation>
    </message>
    <message>
        <source>Navigator for fully built lessons</source>
        <translation>完整生成课件的导航栏</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>%1 pages selected</source>
        <translation>已选中 %1 页</translation>
    </message>
</context>
<context>
    <name>DemoWords</name>
    <message>
        <source>1 page</source>
        <translation>1 页</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 页</translation>
    </message>
</context>
<context>
    <name>TeachingView</name>
    <message>
        <source>Teaching</source>
        <translation>授课</translation>
    </message>
    <message>
        <source>%1 / %2 — Esc to stop teaching</source>
        <translation>%1 / %2 — 按 Esc 结束授课</translation>
    </message>
</context>
</TS>
