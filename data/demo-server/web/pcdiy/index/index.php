<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="UTF-8">
<title>Tarvelo 系统主页</title>
<style>
body { margin: 0; font-family: "宋体", "WenQuanYi Micro Hei", sans-serif; background: #eef3f8; color: #233; }
header { background: linear-gradient(#1e6fb8, #13518a); color: #fff; padding: 18px 24px; }
header h1 { margin: 0; font-size: 24px; }
header p { margin: 6px 0 0; opacity: .85; }
main { display: flex; gap: 16px; padding: 16px 24px; flex-wrap: wrap; }
section { background: #fff; border-radius: 8px; box-shadow: 0 1px 4px rgba(0,0,0,.12); padding: 12px 16px; flex: 1 1 240px; }
h2 { font-size: 16px; color: #13518a; border-bottom: 2px solid #e3ebf3; padding-bottom: 6px; }
li { margin: 6px 0; }
.price { color: #c62828; font-weight: bold; }
</style>
</head>
<body>
<header><h1>Tarvelo 总台</h1><p>IT业界合作，共同发展的平台 · 今日报价已更新</p></header>
<main>
<section><h2>今日推荐</h2><ul>
<li>华硕 P8H61-M LX3 PLUS 主板 <span class="price">￥399</span></li>
<li>七彩虹 iGame650 烈焰战神 <span class="price">￥899</span></li>
<li>三星 S22C300H 21.5英寸显示器 <span class="price">￥869</span></li>
</ul></section>
<section><h2>门店公告</h2><ul>
<li>周一至周日 9:00—18:30 营业，节假日照常。</li>
<li>同行拿货请提前在聊天室“同行报价”登记。</li>
<li>所有报价含税，以当天门店价格为准。</li>
</ul></section>
<section><h2>服务</h2><ul>
<li>自助装机：选平台、配整机、一键保存配置单。</li>
<li>笔记本、手机按条件筛选，双击即可复制详情。</li>
<li>三年质保产品均支持门店送修。</li>
</ul></section>
</main>
</body>
</html>
