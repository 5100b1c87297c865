<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>DemoAccount</name>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Your name, as your class knows it</source>
        <translation>您的姓名（学生认识的称呼）</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>头像</translation>
    </message>
    <message>
        <source>Your picture</source>
        <translation>您的头像</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Signed in elsewhere</source>
        <translation>已在别处登录</translation>
    </message>
    <message>
        <source>Your account (%1) was just signed in on another computer, so it has been signed out here. Your lesson stays open.</source>
        <translation>您的账号（%1）刚刚在另一台电脑上登录，因此已在此处退出。您的课件仍然打开着。</translation>
    </message>
    <message>
        <source>Sign in again</source>
        <translation>重新登录</translation>
    </message>
    <message>
        <source>User centre</source>
        <translation>个人中心</translation>
    </message>
    <message>
        <source>This sign-in has expired. Sign in again in Quillspan.</source>
        <translation>此次登录已失效，请在 Quillspan 中重新登录。</translation>
    </message>
    <message>
        <source>Signed in as %1 on this computer.</source>
        <translation>已在这台电脑上以 %1 登录。</translation>
    </message>
</context>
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
        <source>Open a lesson</source>
        <translation>打开课件</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <translation>保存课件</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Classroom tools</source>
        <translation>课堂工具</translation>
    </message>
    <message>
        <source>Insert media</source>
        <translation>插入媒体</translation>
    </message>
    <message>
        <source>Mind-map types</source>
        <translation>思维导图类型</translation>
    </message>
    <message>
        <source>Insert a mind map</source>
        <translation>插入思维导图</translation>
    </message>
    <message>
        <source>Class activity</source>
        <translation>课堂活动</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>已登录</translation>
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
    <name>DemoToolbar</name>
    <message>
        <source>Insert a picture</source>
        <translation>插入图片</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Insert a sound</source>
        <translation>插入音频</translation>
    </message>
    <message>
        <source>Sounds (*.mp3 *.wav *.ogg *.oga *.m4a *.flac *.aac *.opus)</source>
        <translation>音频 (*.mp3 *.wav *.ogg *.oga *.m4a *.flac *.aac *.opus)</translation>
    </message>
    <message>
        <source>Insert a video</source>
        <translation>插入视频</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.webm *.mkv *.avi *.mov *.ogv *.m4v *.wmv)</source>
        <translation>视频 (*.mp4 *.webm *.mkv *.avi *.mov *.ogv *.m4v *.wmv)</translation>
    </message>
    <message>
        <source>Insert a document</source>
        <translation>插入文档</translation>
    </message>
    <message>
        <source>Documents (*.pdf *.txt *.odt *.ods *.odp *.doc *.docx *.xls *.xlsx *.ppt *.pptx *.rtf *.csv)</source>
        <translation>文档 (*.pdf *.txt *.odt *.ods *.odp *.doc *.docx *.xls *.xlsx *.ppt *.pptx *.rtf *.csv)</translation>
    </message>
    <message>
        <source>Add a text box</source>
        <translation>添加文本框</translation>
    </message>
    <message>
        <source>Opening lesson files is not part of this demo yet; File ▸ Open the sample lesson opens the built-in one.</source>
        <translation>本演示暂不支持打开课件文件；“文件 ▸ 打开示例课件”可打开内置课件。</translation>
    </message>
    <message>
        <source>Click on the page where the text goes.</source>
        <translation>在页面上点击要放置文本的位置。</translation>
    </message>
    <message>
        <source>The shape picker is not part of this demo yet.</source>
        <translation>本演示暂未包含形状选择器。</translation>
    </message>
    <message>
        <source>The classroom-tool picker is not part of this demo yet.</source>
        <translation>本演示暂未包含课堂工具选择器。</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>已以 %1 登录。</translation>
    </message>
    <message>
        <source>“%1” is not a picture this demo can read.</source>
        <translation>“%1”不是本演示能读取的图片。</translation>
    </message>
    <message>
        <source>Insert picture “%1”</source>
        <translation>插入图片“%1”</translation>
    </message>
    <message>
        <source>Inserted the picture “%1”.</source>
        <translation>已插入图片“%1”。</translation>
    </message>
    <message>
        <source>“%1” is not a file of that kind.</source>
        <translation>“%1”不是该类型的文件。</translation>
    </message>
    <message>
        <source>Insert “%1”</source>
        <translation>插入“%1”</translation>
    </message>
    <message>
        <source>Inserted “%1”: double-click it to open it.</source>
        <translation>已插入“%1”：双击即可打开。</translation>
    </message>
    <message>
        <source>Insert a mind map</source>
        <translation>插入思维导图</translation>
    </message>
    <message>
        <source>Inserted a mind map: double-click a box to change its words.</source>
        <translation>已插入思维导图：双击方框即可修改文字。</translation>
    </message>
    <message>
        <source>Class activity</source>
        <translation>课堂活动</translation>
    </message>
    <message>
        <source>A class activity would start here on page %1: a quick quiz, a vote or a group race, with the class&apos;s answers shown as they come in. The demo has no class to ask.</source>
        <translation>课堂活动将在第 %1 页开始：随堂小测、投票或小组竞赛，学生的回答会实时显示。本演示没有可提问的班级。</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <translation>保存课件</translation>
    </message>
    <message>
        <source>Quillspan lessons (*.qslesson)</source>
        <translation>Quillspan 课件 (*.qslesson)</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>已保存“%1”。</translation>
    </message>
    <message>
        <source>Could not save “%1”.</source>
        <translation>无法保存“%1”。</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>编辑文本</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>账号(&amp;A)</translation>
    </message>
    <message>
        <source>Sign in…</source>
        <translation>登录…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Signed in elsewhere</source>
        <translation>已在别处登录</translation>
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
    <name>QObject</name>
    <message>
        <source>Class</source>
        <translation>班级</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>第 1 组</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>第 2 组</translation>
    </message>
    <message>
        <source>Group 3</source>
        <translation>第 3 组</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>想法</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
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
