<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
    <context>
        <name>DemoAbout</name>
        <message>
            <source>Version %1 is available.</source>
            <translation>版本 %1 可用。</translation>
        </message>
        <message>
            <source>Quillspan is up to date.</source>
            <translation>Quillspan 已是最新版本。</translation>
        </message>
        <message>
            <source>No update information: %1</source>
            <translation>没有更新信息：%1</translation>
        </message>
        <message>
            <source>Checking for updates…</source>
            <translation>正在检查更新…</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>帮助(&amp;H)</translation>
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
            <source>About Quillspan</source>
            <translation>关于 Quillspan</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>检查更新</translation>
        </message>
        <message>
            <source>Show an error</source>
            <translation>显示错误</translation>
        </message>
        <message>
            <source>Shapes</source>
            <translation>图形</translation>
        </message>
        <message>
            <source>Draw a shape</source>
            <translation>画图形</translation>
        </message>
        <message>
            <source>Shape chosen</source>
            <translation>已选图形</translation>
        </message>
        <message>
            <source>Classroom tools</source>
            <translation>教学工具</translation>
        </message>
        <message>
            <source>Open a classroom tool</source>
            <translation>打开教学工具</translation>
        </message>
        <message>
            <source>Share with a QR code…</source>
            <translation>用二维码分享…</translation>
        </message>
        <message>
            <source>Feedback…</source>
            <translation>意见反馈…</translation>
        </message>
        <message>
            <source>Feedback sent</source>
            <translation>反馈已提交</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>选择</translation>
        </message>
        <message>
            <source>Smooth pen</source>
            <translation>平滑笔</translation>
        </message>
        <message>
            <source>Chalk</source>
            <translation>粉笔</translation>
        </message>
        <message>
            <source>Freehand shape</source>
            <translation>手绘图形</translation>
        </message>
        <message>
            <source>Highlighter</source>
            <translation>荧光笔</translation>
        </message>
        <message>
            <source>Brush</source>
            <translation>毛笔</translation>
        </message>
        <message>
            <source>Texture pen</source>
            <translation>纹理笔</translation>
        </message>
        <message>
            <source>Fountain pen</source>
            <translation>钢笔</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>印章</translation>
        </message>
        <message>
            <source>Area eraser</source>
            <translation>区域橡皮擦</translation>
        </message>
        <message>
            <source>Stroke eraser</source>
            <translation>笔画橡皮擦</translation>
        </message>
        <message>
            <source>New lessons</source>
            <translation>新课件</translation>
        </message>
        <message>
            <source>New lesson</source>
            <translation>新建课件</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>打开…</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Save as…</source>
            <translation>另存为…</translation>
        </message>
        <message>
            <source>Import pictures…</source>
            <translation>导入图片…</translation>
        </message>
        <message>
            <source>Export pages as pictures…</source>
            <translation>将页面导出为图片…</translation>
        </message>
        <message>
            <source>Export pages as PDF…</source>
            <translation>将页面导出为 PDF…</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>退出</translation>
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
            <source>Select all</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Delete all</source>
            <translation>全部删除</translation>
        </message>
        <message>
            <source>Preferences…</source>
            <translation>设置…</translation>
        </message>
        <message>
            <source>User manual</source>
            <translation>用户手册</translation>
        </message>
        <message>
            <source>Subject</source>
            <translation>学科</translation>
        </message>
        <message>
            <source>Minimise</source>
            <translation>最小化</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Apply a changed setting</source>
            <translation>应用更改的设置</translation>
        </message>
        <message>
            <source>Apply the preferences</source>
            <translation>应用偏好设置</translation>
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
            <source>Text</source>
            <translation>文本</translation>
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
        <name>DemoPackageDownload</name>
        <message>
            <source>The update names no valid SHA-256 checksum; nothing was downloaded.</source>
            <translation>此更新没有有效的 SHA-256 校验和，未下载任何内容。</translation>
        </message>
        <message>
            <source>The package address “%1” is not a safe one; nothing was downloaded.</source>
            <translation>安装包地址“%1”不安全，未下载任何内容。</translation>
        </message>
        <message>
            <source>Cannot create the folder %1.</source>
            <translation>无法创建文件夹 %1。</translation>
        </message>
        <message>
            <source>Cannot write the download: %1</source>
            <translation>无法写入下载内容：%1</translation>
        </message>
        <message>
            <source>The package could not be downloaded: %1</source>
            <translation>无法下载安装包：%1</translation>
        </message>
        <message>
            <source>The downloaded package does not match its SHA-256 checksum; it was refused and not staged.</source>
            <translation>下载的安装包与其 SHA-256 校验和不符，已拒绝，未放入待安装区。</translation>
        </message>
        <message>
            <source>Cannot stage the package as %1.</source>
            <translation>无法将安装包放入待安装区：%1。</translation>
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
        <name>DemoTransfer</name>
        <message>
            <source>No answer in time.</source>
            <translation>未能及时得到回应。</translation>
        </message>
        <message>
            <source>“%1” is not a safe address: use https, or http on this machine only.</source>
            <translation>“%1”不是安全地址：请使用 https，http 仅限本机。</translation>
        </message>
        <message>
            <source>Refused to follow a redirect to “%1”.</source>
            <translation>已拒绝跟随重定向到“%1”。</translation>
        </message>
        <message>
            <source>The answer is larger than %1 bytes.</source>
            <translation>回应大于 %1 字节。</translation>
        </message>
        <message>
            <source>Could not write the download: %1</source>
            <translation>无法写入下载内容：%1</translation>
        </message>
        <message>
            <source>The server answered %1.</source>
            <translation>服务器回应 %1。</translation>
        </message>
    </context>
    <context>
        <name>DemoUpdateService</name>
        <message>
            <source>The update feed is not readable.</source>
            <translation>无法读取更新信息。</translation>
        </message>
        <message>
            <source>Could not hand the update to the updater: %1</source>
            <translation>无法将更新交给更新程序：%1</translation>
        </message>
        <message>
            <source>The updater could not be started.</source>
            <translation>无法启动更新程序。</translation>
        </message>
        <message>
            <source>The updater has started.</source>
            <translation>更新程序已启动。</translation>
        </message>
    </context>
    <context>
        <name>DemoUpdaterWindow</name>
        <message>
            <source>Checksum verified. The package is staged as %1 and will be installed when Quillspan starts next.</source>
            <translation>校验和已验证。安装包已放入待安装区（%1），将在 Quillspan 下次启动时安装。</translation>
        </message>
        <message>
            <source>Cannot read the update details: %1</source>
            <translation>无法读取更新详情：%1</translation>
        </message>
        <message>
            <source>The update details are not readable.</source>
            <translation>更新详情无法读取。</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>正在下载…</translation>
        </message>
        <message>
            <source>Quillspan updater</source>
            <translation>Quillspan 更新程序</translation>
        </message>
        <message>
            <source>Quillspan %1 is available (installed: %2).</source>
            <translation>Quillspan %1 可用（已安装：%2）。</translation>
        </message>
        <message>
            <source>Quillspan %1 is up to date.</source>
            <translation>Quillspan %1 已是最新版本。</translation>
        </message>
        <message>
            <source>The update names no package.</source>
            <translation>此更新未指明安装包。</translation>
        </message>
        <message>
            <source>Package: %1 (%2), SHA-256 %3</source>
            <translation>安装包：%1（%2），SHA-256 %3</translation>
        </message>
        <message>
            <source>Download and stage</source>
            <translation>下载并放入待安装区</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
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
    <context>
        <name>DemoClassroomTools</name>
        <message>
            <source>Press on the centre and drag round it to draw</source>
            <translation>按住圆心并绕它拖动来画</translation>
        </message>
        <message>
            <source>Drag over the part of the page to capture</source>
            <translation>拖动框选要截取的页面部分</translation>
        </message>
        <message>
            <source>Could not save the capture to %1</source>
            <translation>无法将截图保存到 %1</translation>
        </message>
        <message>
            <source>Capture saved as %1</source>
            <translation>截图已保存为 %1</translation>
        </message>
        <message>
            <source>Screen capture</source>
            <translation>截屏</translation>
        </message>
        <message>
            <source>The capture is saved as %1.</source>
            <translation>截图已保存为 %1。</translation>
        </message>
        <message>
            <source>Insert it on the page?</source>
            <translation>要插入到页面上吗？</translation>
        </message>
        <message>
            <source>Insert capture</source>
            <translation>插入截图</translation>
        </message>
        <message>
            <source>The clock program could not be started</source>
            <translation>无法启动计时程序</translation>
        </message>
        <message>
            <source>Clock program started</source>
            <translation>计时程序已启动</translation>
        </message>
    </context>
    <context>
        <name>DemoCompassTool</name>
        <message>
            <source>Draw with the compass</source>
            <translation>用圆规画</translation>
        </message>
    </context>
    <context>
        <name>DemoPickers</name>
        <message>
            <source>Drag on the page to draw: %1</source>
            <translation>在页面上拖动来画：%1</translation>
        </message>
        <message>
            <source>Change line</source>
            <translation>更改线条</translation>
        </message>
        <message>
            <source>&amp;Shapes and tools</source>
            <translation>图形和工具(&amp;S)</translation>
        </message>
        <message>
            <source>Shapes…</source>
            <translation>图形…</translation>
        </message>
        <message>
            <source>Classroom tools…</source>
            <translation>教学工具…</translation>
        </message>
        <message>
            <source>Line colour…</source>
            <translation>线条颜色…</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>线条粗细</translation>
        </message>
    </context>
    <context>
        <name>DemoShapeItem</name>
        <message>
            <source>Resize shape</source>
            <translation>调整图形大小</translation>
        </message>
        <message>
            <source>Move shape</source>
            <translation>移动图形</translation>
        </message>
    </context>
    <context>
        <name>DemoShapeTool</name>
        <message>
            <source>Draw shape</source>
            <translation>画图形</translation>
        </message>
    </context>
    <context>
        <name>DemoCloud</name>
        <message>
            <source>Work offline</source>
            <translation>离线工作</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>帮助(&amp;H)</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>新功能介绍</translation>
        </message>
    </context>
    <context>
        <name>DemoDrawingTools</name>
        <message>
            <source>Draw</source>
            <translation>绘制</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>印章</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>擦除</translation>
        </message>
    </context>
    <context>
        <name>DemoFiles</name>
        <message>
            <source>Lessons (%1)</source>
            <translation>课件 (%1)</translation>
        </message>
        <message>
            <source>Open a lesson</source>
            <translation>打开课件</translation>
        </message>
        <message>
            <source>Save the lesson as</source>
            <translation>课件另存为</translation>
        </message>
        <message>
            <source>Import pictures as pages</source>
            <translation>将图片导入为页面</translation>
        </message>
        <message>
            <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
            <translation>图片 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
        </message>
        <message>
            <source>Export pages to</source>
            <translation>将页面导出到</translation>
        </message>
        <message>
            <source>Export pages as PDF</source>
            <translation>将页面导出为 PDF</translation>
        </message>
        <message>
            <source>PDF (*.pdf)</source>
            <translation>PDF 文件 (*.pdf)</translation>
        </message>
        <message>
            <source>Unsaved changes</source>
            <translation>未保存的更改</translation>
        </message>
        <message>
            <source>Save the changes to “%1” first?</source>
            <translation>先保存对“%1”的更改吗？</translation>
        </message>
        <message>
            <source>Unnamed %1</source>
            <translation>未命名 %1</translation>
        </message>
        <message>
            <source>A new lesson.</source>
            <translation>新课件。</translation>
        </message>
        <message>
            <source>Could not open “%1”: %2</source>
            <translation>无法打开“%1”：%2</translation>
        </message>
        <message>
            <source>Opened “%1”.</source>
            <translation>已打开“%1”。</translation>
        </message>
        <message>
            <source>Saved “%1”.</source>
            <translation>已保存“%1”。</translation>
        </message>
        <message>
            <source>Could not save “%1”: %2</source>
            <translation>无法保存“%1”：%2</translation>
        </message>
        <message>
            <source>Import pictures</source>
            <translation>导入图片</translation>
        </message>
        <message>
            <source>Not a picture: %1</source>
            <translation>不是图片：%1</translation>
        </message>
        <message numerus="yes">
            <source>Imported %n picture(s) as pages.</source>
            <translation>
                <numerusform>已将 %n 张图片导入为页面。</numerusform>
            </translation>
        </message>
        <message>
            <source>Could not write “%1”.</source>
            <translation>无法写入“%1”。</translation>
        </message>
        <message numerus="yes">
            <source>Exported %n page(s) to “%1”.</source>
            <translation>
                <numerusform>已将 %n 页导出到“%1”。</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>DemoItemEdits</name>
        <message>
            <source>Nothing to undo.</source>
            <translation>没有可撤销的操作。</translation>
        </message>
        <message>
            <source>Nothing to redo.</source>
            <translation>没有可重做的操作。</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>剪切</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Delete all</source>
            <translation>全部删除</translation>
        </message>
        <message>
            <source>Select items on the page first.</source>
            <translation>请先选择页面上的对象。</translation>
        </message>
        <message>
            <source>The clipboard holds no items of a page.</source>
            <translation>剪贴板中没有页面对象。</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>移动</translation>
        </message>
    </context>
    <context>
        <name>DemoLessonFile</name>
        <message>
            <source>This is not a Quillspan lesson.</source>
            <translation>这不是 Quillspan 课件。</translation>
        </message>
        <message>
            <source>The lesson has no pages.</source>
            <translation>该课件没有页面。</translation>
        </message>
        <message>
            <source>The file is too large to be a lesson.</source>
            <translation>文件太大，不是课件。</translation>
        </message>
    </context>
    <context>
        <name>DemoTitleBar</name>
        <message>
            <source>Unnamed</source>
            <translation>未命名</translation>
        </message>
        <message>
            <source>%1 is not available in this demo yet.</source>
            <translation>此演示尚未提供%1。</translation>
        </message>
        <message>
            <source>Sending feedback</source>
            <translation>发送反馈</translation>
        </message>
        <message>
            <source>The about box</source>
            <translation>关于窗口</translation>
        </message>
        <message>
            <source>The preferences dialog</source>
            <translation>设置对话框</translation>
        </message>
        <message>
            <source>The manual opened in your browser.</source>
            <translation>手册已在浏览器中打开。</translation>
        </message>
        <message>
            <source>Could not open the manual.</source>
            <translation>无法打开手册。</translation>
        </message>
        <message>
            <source>The lesson's subject is set in the preferences.</source>
            <translation>课件的学科在设置中选择。</translation>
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
            <source>A class activity would start here on page %1: a quick quiz, a vote or a group race, with the class's answers shown as they come in. The demo has no class to ask.</source>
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
</TS>
